/*
 * Totals, clamps, shifts and scales the three signed damage parts, with totals keeping harm and
 * heal apart.
 */
#include "Script/Battle/Records/Damage.h"
#include <cmath>

namespace Battle {

// Parts (10, -4, 0) give 10 as harm and -4 as heal, not 6.
std::int32_t Damage::Overall(bool asHeal) const {
    if (asHeal) return std::min(physics, 0) + std::min(magic, 0) + std::min(bullet, 0);
    return std::max(physics, 0) + std::max(magic, 0) + std::max(bullet, 0);
}

void Damage::Clamp() {
    physics = std::max(physics, 0);
    magic = std::max(magic, 0);
    bullet = std::max(bullet, 0);
}

// A zero part stays zero, so no new kind appears.
void Damage::Add(std::int32_t d) {
    if (physics > 0) physics += d;
    if (magic > 0) magic += d;
    if (bullet > 0) bullet += d;
}

Damage operator*(const Damage& a, float b) {
    auto scale = [b](std::int32_t value) { return static_cast<std::int32_t>(std::ceil(static_cast<float>(value) * b)); };
    return Damage(scale(a.physics), scale(a.magic), scale(a.bullet));
}

} // namespace Battle
