#pragma once
#include <deque>
#include "Script/Battle/Records/DamageInfo.h"
#include "Engine/Core/Component.h"

namespace Battle {

// The damage queue: every damage and heal between fighters passes through its pipeline.
class DamageManager : public Engine::Component {
public:
    std::deque<DamageInfoRef> damageInfos;

    DamageInfoRef DoDamage(const ObjectRef& attacker, const ObjectRef& target, Damage damage, DamageEffect damageEffect,
                           float damageDegree, float criticalRate, std::vector<DamageInfoTag> tags);
    void DealWithDamage(DamageInfoRef dInfo);
    void FixedUpdate() override;
};

} // namespace Battle
