#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Battle {

// One clip variant of an animation and the seconds of priority it claims.
struct SingleAnimInfo {
    std::string animName;
    float duration = 0.0f;
    SingleAnimInfo() = default;
    SingleAnimInfo(std::string animName, float duration) : animName(std::move(animName)), duration(duration) {}
    static const SingleAnimInfo Null;
};

// An animation key with weighted clip variants and a priority.
class AnimInfo {
public:
    std::string key;
    int priority = 0;
    std::vector<std::pair<SingleAnimInfo, int>> animations;

    AnimInfo() = default;
    AnimInfo(std::string key, std::vector<std::pair<SingleAnimInfo, int>> animations, int priority)
        : key(std::move(key)), priority(priority), animations(std::move(animations)) {}
    static const AnimInfo Null;

    // Picks a variant with probability weight / total.
    SingleAnimInfo RandomKey() const;
    // Whether a variant plays that clip; nothing calls it.
    bool ContainsAnim(const std::string& animName) const;
};

} // namespace Battle
