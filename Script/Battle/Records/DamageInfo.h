/*
 * Carries one hit or heal from attacker to defender, with its amounts, effects, critical rate and
 * buffs to add. Its tags, not the sign of the damage, decide what it counts as. The buff list
 * starts empty and grows through AddBuffToCha.
 */
#pragma once
#include <vector>
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Battle/Records/Damage.h"
#include "Script/Battle/Records/DamageEffect.h"
#include "Script/Records/DamageInfoTag.h"

namespace Battle {

// One damage or heal on its way through the damage queue.
class DamageInfo {
public:
    ObjectRef attacker;
    ObjectRef defender;
    std::vector<DamageInfoTag> tags;
    Damage damage;
    DamageEffect damageEffect;
    float criticalRate = 0.0f;
    // Always 2; nothing reads it.
    float hitRate = 2.0f;
    float degree = 0.0f;
    std::vector<AddBuffInfo> addBuffs;

    DamageInfo(ObjectRef attacker, ObjectRef defender, Damage damage, DamageEffect damageEffect, float damageDegree,
               float baseCriticalRate, std::vector<DamageInfoTag> tags)
        : attacker(std::move(attacker)), defender(std::move(defender)), tags(std::move(tags)), damage(damage),
          damageEffect(std::move(damageEffect)), criticalRate(baseCriticalRate), degree(damageDegree) {}

    // Negative damage without one of these tags is not a heal here.
    bool isHeal() const { return HasTag(DamageInfoTag::directHeal) || HasTag(DamageInfoTag::periodHeal); }
    // Periodic damage fails the tag test. A part of -5 still counts as nonzero.
    bool requireDoHurt() const { return !damage.IsZero() && HasTag(DamageInfoTag::directDamage); }
    bool HasTag(DamageInfoTag tag) const;
    void AddBuffToCha(const AddBuffInfo& buffInfo) { addBuffs.push_back(buffInfo); }
    int DamageValue(bool asHeal, bool& isCrit) const;
};

} // namespace Battle
