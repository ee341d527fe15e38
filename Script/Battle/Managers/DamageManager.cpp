/*
 * Queues damage and heal requests and settles them one at a time in the fixed step. Settling first
 * runs the buff hooks of both fighters, which may alter the record, then works out and applies the
 * value, and last hands out the buffs the record carries. Damage queued by a hook during this is
 * settled in the same step, behind what was already waiting.
 */
#include "Script/Battle/Managers/DamageManager.h"
#include <algorithm>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Battle::DamageManager, "DamageManager")

namespace Battle {

namespace {
ChaState* FighterOf(const ObjectRef& object) { return object ? SceneVariants::GetActor(object->Name()) : nullptr; }

// Runs one hook of each of the fighter's buffs that has it. Hooks may add or remove buffs, so the
// count is read again before each buff, and a buff is held while its hook runs.
template <typename Hook, typename... Args>
void CallBuffHooks(ChaState* cha, Hook BuffModel::*hook, Args&... args) {
    for (std::size_t i = 0; i < cha->buffs.size(); ++i) {
        if (!(cha->buffs[i]->model.*hook)) continue;
        BuffObjRef buff = cha->buffs[i];
        (buff->model.*hook)(buff, args...);
    }
}
} // namespace

// Nothing is applied yet. The returned record is the queued object itself, so changes made to it
// before the next drain take effect.
DamageInfoRef DamageManager::DoDamage(const ObjectRef& attacker, const ObjectRef& target, Damage damage,
                                      DamageEffect damageEffect, float damageDegree, float criticalRate,
                                      std::vector<DamageInfoTag> tags) {
    auto record = std::make_shared<DamageInfo>(attacker, target, damage, std::move(damageEffect), damageDegree,
                                               criticalRate, std::move(tags));
    damageInfos.push_back(record);
    return record;
}

void DamageManager::FixedUpdate() {
    if (SceneVariants::IsPause() || !SceneVariants::Is战斗中()) return;
    // Each record is popped before it is handled, so it is not processed twice and hooks can
    // append to the queue freely. While paused or outside battle, records stay queued.
    while (!damageInfos.empty()) {
        DamageInfoRef front = damageInfos.front();
        damageInfos.pop_front();
        Engine::Guarded("DamageManager.DealWithDamage", [&] { DealWithDamage(front); });
    }
}

void DamageManager::DealWithDamage(DamageInfoRef dInfo) {
    ChaState* target = FighterOf(dInfo->defender);
    // A record is dropped when its target is gone or dead, but a missing attacker is allowed: the
    // target's hooks then receive null.
    if (!target || target->dead) return;
    ChaState* attacker = FighterOf(dInfo->attacker);

    if (attacker) CallBuffHooks(attacker, &BuffModel::onHit, dInfo, target);
    CallBuffHooks(target, &BuffModel::onBeHurt, dInfo, attacker);
    // Asked after the hurt hooks so that their changes count, and again before OnHurt because the
    // kill hooks may have changed the record too.
    if (target->CanBeKilledByDamageInfo(*dInfo)) {
        if (attacker) CallBuffHooks(attacker, &BuffModel::onKill, dInfo, target);
        CallBuffHooks(target, &BuffModel::onBeKilled, dInfo, attacker);
    }

    const bool asHeal = dInfo->isHeal();
    DamageOutcome outcome;
    outcome.heal = asHeal;
    outcome.value = dInfo->DamageValue(asHeal, outcome.critical);
    // Immunity blocks damage but not heals.
    outcome.applied = asHeal || target->immuneTime() <= 0.0f;
    outcome.popped = outcome.applied && !asHeal;
    outcome.maxHp = target->property().hp;
    const int value = outcome.value;
    if (outcome.applied) {
        if (dInfo->requireDoHurt() && !target->CanBeKilledByDamageInfo(*dInfo)) target->OnHurt(*dInfo);
        // The resulting hp is computed ahead, so the trace entry is written before ModResource can
        // set off anything further.
        outcome.hpAfter = target->ResourceAfter(ChaResource(-value, 0, 0)).hp;
        BattleTrace::Damage(*dInfo, outcome);
        target->ModResource(ChaResource(-value, 0, 0));
        if (outcome.popped) {
            SceneVariants::PopUpNumberOnCharacter(dInfo->defender, std::abs(value), false, outcome.critical);
            if (outcome.critical) {
                // A critical value of 20 gives 0.2 and 0.06; 100 is capped at 0.3 and 0.1, and 5
                // is raised to 0.15 and 0.05.
                const float duration = std::clamp(static_cast<float>(value) * 0.01f, 0.15f, 0.3f);
                const float strength = std::clamp(static_cast<float>(value) * 0.003f, 0.05f, 0.1f);
                SceneVariants::CameraShake(duration, strength);
            }
        }
    } else {
        outcome.hpAfter = target->resource->hp;
        BattleTrace::Damage(*dInfo, outcome);
    }

    // Carried buffs are handed out even when immunity blocked the damage. The copy keeps the loop
    // valid if AddBuff leads to changes in the record.
    const std::vector<AddBuffInfo> carried = dInfo->addBuffs;
    for (const AddBuffInfo& request : carried) {
        const bool toAttacker = request.target && request.target == dInfo->attacker;
        ChaState* receiver = toAttacker ? attacker : target;
        if (receiver && !receiver->dead) receiver->AddBuff(request);
    }
}

} // namespace Battle
