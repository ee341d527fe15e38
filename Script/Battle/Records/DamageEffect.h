#pragma once
#include <string>

namespace Battle {

// The look and sound of a hit; empty strings mean none.
struct DamageEffect {
    std::string hitFx;
    std::string hitAudio;

    DamageEffect() = default;
    DamageEffect(std::string hurtFx, std::string hitAudio) : hitFx(std::move(hurtFx)), hitAudio(std::move(hitAudio)) {}
};

} // namespace Battle
