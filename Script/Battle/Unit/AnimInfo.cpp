/*
 * Picks one clip of an animation at random by weight and defines the shared Null values.
 */
#include "Script/Battle/Unit/AnimInfo.h"
#include "Engine/Core/Random.h"

namespace Battle {

const SingleAnimInfo SingleAnimInfo::Null = SingleAnimInfo("", 0.0f);
const AnimInfo AnimInfo::Null = AnimInfo("", {}, 0);

SingleAnimInfo AnimInfo::RandomKey() const {
    if (animations.empty()) return SingleAnimInfo::Null;
    // A lone variant is returned whatever its weight, even 0.
    if (animations.size() == 1) return animations.front().first;
    int total = 0;
    for (const auto& variant : animations) total += variant.second;
    if (total <= 0) return SingleAnimInfo::Null;
    const int r = Engine::Random::Global().Range(0, total);
    int running = 0;
    for (const auto& variant : animations) {
        // Weights 1 and 3 total 4: a roll of 0 picks the first variant, and 1 to 3 pick the
        // second.
        running += variant.second;
        if (running > r) return variant.first;
    }
    return animations.back().first;
}

bool AnimInfo::ContainsAnim(const std::string& animName) const {
    for (const auto& variant : animations)
        if (variant.first.animName == animName) return true;
    return false;
}

} // namespace Battle
