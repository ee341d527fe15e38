/*
 * Turns a damage record into one whole amount; isCrit is set before the heal branch, so heals
 * report it without being doubled.
 */
#include "Script/Battle/CommonScripts.h"
#include <cmath>
#include "Script/Battle/Records/DamageInfo.h"

namespace Battle {

int CommonScripts::DamageValue(const DamageInfo& damageInfo, bool& isCrit, bool asHeal) {
    isCrit = damageInfo.criticalRate > 0.0f;
    if (asHeal) return damageInfo.damage.Overall(true);
    const float value = static_cast<float>(damageInfo.damage.Overall(false)) * (isCrit ? 2.0f : 1.0f);
    return static_cast<int>(std::ceil(value));
}

} // namespace Battle
