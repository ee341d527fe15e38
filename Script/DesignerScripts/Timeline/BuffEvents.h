/*
 * Declares the handlers under one common signature, a run handle and an argument array, so that
 * they can be called interchangeably. They are static and hold no state: what they need comes from
 * the run, its caster and the arguments.
 */
#pragma once
#include "Script/Battle/Core/Handles.h"
#include "Script/Battle/Core/Params.h"

namespace DesignerScripts {

// Timeline events that give buffs, heal, offer a follow-up skill or end the caster's other runs.
class BuffEvents {
public:
    using Run = Battle::TimelineObjRef;
    using Args = Battle::Params;

    static void AddBuffToEnemy(const Run& timeline, const Args& args);
    static void AddBuffToEnemys(const Run& timeline, const Args& args);
    static void AddbuffToEnemyHands(const Run& timeline, const Args& args);
    static void AddBuffToAlly(const Run& timeline, const Args& args);
    static void AddBuffToAllys(const Run& timeline, const Args& args);
    static void AddBuffToSelfBody(const Run& timeline, const Args& args);
    static void AddBuffToHands(const Run& timeline, const Args& args);
    static void AddBuffToLowHpAlly(const Run& timeline, const Args& args);
    static void AddBuffToRandomAlly(const Run& timeline, const Args& args);
    // Picks its target by the hand tag of the casting fighter.
    static void AddBuffToSkillHand(const Run& timeline, const Args& args);
    // Needs a number map in args[1]; allies are served before enemies.
    static void AddBuffToAll(const Run& timeline, const Args& args);
    static void AddBuffToAnotherHand(const Run& timeline, const Args& args);
    // This and the next two ignore their arguments and read skill data instead.
    static void AddSkillBuffToCaster(const Run& timeline, const Args& args);
    static void AddSkillBuffToAllys(const Run& timeline, const Args& args);
    static void AddScaleDamageBuffToCaster(const Run& timeline, const Args& args);

    // The heals take their amount from args[0], except AddLowHpHeal, which takes it from the skill
    // config.
    static void AddAllysHeal(const Run& timeline, const Args& args);
    static void AddLowHpHeal(const Run& timeline, const Args& args);
    static void AddHandsHeal(const Run& timeline, const Args& args);
    static void AddEnemyBodyHeal(const Run& timeline, const Args& args);
    static void AddBodyHeal(const Run& timeline, const Args& args);
    // Heals the first ally by args[0]; registered nowhere and nothing calls it.
    static void AddHeal(const Run& timeline, const Args& args);

    // Both act only for a fighter whose Is主角 holds.
    static void ShowQTE(const Run& timeline, const Args& args);
    static void CancelSkill(const Run& timeline, const Args& args);
};

} // namespace DesignerScripts
