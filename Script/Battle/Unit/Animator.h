#pragma once
#include <string>
#include <vector>

namespace Battle {

// The animation player of a unit's look: plays states by name and remembers what it played.
class Animator {
public:
    bool enabled = true;
    float speed = 1.0f;
    std::vector<std::string> played;

    void Play(const std::string& state) {
        enabled = true;
        played.push_back(state);
        _normalizedTime = 0.0f;
    }
    const std::string& Current() const {
        static const std::string none;
        return played.empty() ? none : played.back();
    }
    float NormalizedTime() const { return _normalizedTime; }
    void SetNormalizedTime(float t) { _normalizedTime = t; }

private:
    float _normalizedTime = 0.0f;
};

} // namespace Battle
