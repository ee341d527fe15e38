/*
 * Binds the event names used by timelines to the functions that carry them out. Build fills one
 * registry from four handler classes, and Timeline::functions builds it on first use and then
 * hands out that same registry. Each key is spelled exactly like its method, so renaming a method
 * does not rename the event: the string has to be changed by hand, together with whatever content
 * uses it.
 */
#include "Script/DesignerScripts/Timeline.h"
#include "Script/DesignerScripts/Timeline/AttackEvents.h"
#include "Script/DesignerScripts/Timeline/BuffEvents.h"
#include "Script/DesignerScripts/Timeline/CasterEvents.h"

namespace DesignerScripts {

using namespace Battle;

namespace {
// Adding an event takes a handler with the run and the parameter list as its arguments, plus one
// line here. Timeline::AddBuff has no line because it also takes a target; AddBuffToCaster is its
// registered way in.
Registry<TimelineEvent> Build() {
    Registry<TimelineEvent> events;
    using Caster = CasterEvents;
    using Buffs = BuffEvents;
    using Attacks = AttackEvents;
    events.Add("CasterPlayAnim", &Caster::CasterPlayAnim);
    events.Add("CasterForceMove", &Caster::CasterForceMove);
    // Handlers of Timeline itself sit among those of the other three classes, so the class after
    // the ampersand, not the position in the list, tells where an event is implemented.
    events.Add("SetCasterControlState", &Timeline::SetCasterControlState);
    events.Add("PlaySightEffectOnCaster", &Caster::PlaySightEffectOnCaster);
    events.Add("StopSightEffectOnCaster", &Caster::StopSightEffectOnCaster);
    events.Add("PopupSkillNameOnCharacter", &Timeline::PopupSkillNameOnCharacter);
    events.Add("PlaySightEffectOnBody", &Caster::PlaySightEffectOnBody);
    events.Add("FireBullet", &Attacks::FireBullet);
    events.Add("FireBullets", &Attacks::FireBullets);
    events.Add("FireAll", &Attacks::FireAll);
    events.Add("CasterImmune", &Timeline::CasterImmune);
    events.Add("CreateAoE", &Attacks::CreateAoE);
    events.Add("CasterAddAmmo", &Caster::CasterAddAmmo);
    events.Add("AddBuffToCaster", &Timeline::AddBuffToCaster);
    events.Add("AddSkillBuffToCaster", &Buffs::AddSkillBuffToCaster);
    events.Add("AddSkillBuffToAllys", &Buffs::AddSkillBuffToAllys);
    events.Add("AddScaleDamageBuffToCaster", &Buffs::AddScaleDamageBuffToCaster);
    events.Add("AddBuffToAll", &Buffs::AddBuffToAll);
    events.Add("AddBuffToEnemy", &Buffs::AddBuffToEnemy);
    events.Add("AddBuffToEnemys", &Buffs::AddBuffToEnemys);
    // The lower-case b is part of the key; a lookup with "AddBuffToEnemyHands" would be a
    // different string.
    events.Add("AddbuffToEnemyHands", &Buffs::AddbuffToEnemyHands);
    events.Add("AddBuffToAlly", &Buffs::AddBuffToAlly);
    events.Add("AddBuffToAllys", &Buffs::AddBuffToAllys);
    events.Add("AddBuffToSelfBody", &Buffs::AddBuffToSelfBody);
    events.Add("AddBuffToHands", &Buffs::AddBuffToHands);
    events.Add("AddBuffToLowHpAlly", &Buffs::AddBuffToLowHpAlly);
    events.Add("AddBuffToRandomAlly", &Buffs::AddBuffToRandomAlly);
    events.Add("AddBuffToAnotherHand", &Buffs::AddBuffToAnotherHand);
    events.Add("AddBuffToSkillHand", &Buffs::AddBuffToSkillHand);
    events.Add("AttackBuff", &Attacks::AttackBuff);
    events.Add("AttackSkill", &Attacks::AttackSkill);
    events.Add("AttackOne", &Attacks::AttackOne);
    events.Add("AttackRandomOne", &Attacks::AttackRandomOne);
    events.Add("AttackRandomAll", &Attacks::AttackRandomAll);
    events.Add("AttackSelfBody", &Attacks::AttackSelfBody);
    events.Add("AttackEnemyBody", &Attacks::AttackEnemyBody);
    events.Add("AttackGroupCount", &Attacks::AttackGroupCount);
    events.Add("AttackGroup", &Attacks::AttackGroup);
    events.Add("AttackAll", &Attacks::AttackAll);
    events.Add("CasterForceMoveToRandom", &Caster::CasterForceMoveToRandom);
    events.Add("CasterForceMoveToTarget", &Caster::CasterForceMoveToTarget);
    events.Add("CasterForceMoveToBody", &Caster::CasterForceMoveToBody);
    // The other CasterForceMove events belong to CasterEvents, while this one is implemented by
    // Timeline.
    events.Add("CasterForceMoveToOrigin", &Timeline::CasterForceMoveToOrigin);
    events.Add("PlayAudio", &Caster::PlayAudio);
    events.Add("CreateSightEffect", &Caster::CreateSightEffect);
    events.Add("AddAllysHeal", &Buffs::AddAllysHeal);
    events.Add("AddLowHpHeal", &Buffs::AddLowHpHeal);
    events.Add("AddHandsHeal", &Buffs::AddHandsHeal);
    events.Add("AddEnemyBodyHeal", &Buffs::AddEnemyBodyHeal);
    events.Add("AddBodyHeal", &Buffs::AddBodyHeal);
    events.Add("BodyModResource", &Caster::BodyModResource);
    events.Add("RandomEnemy", &Caster::RandomEnemy);
    events.Add("RandomAlly", &Caster::RandomAlly);
    events.Add("RandomAll", &Caster::RandomAll);
    // ShowQTE and CancelSkill come from BuffEvents although their names mention no buff.
    events.Add("ShowQTE", &Buffs::ShowQTE);
    events.Add("CastSkill", &Timeline::CastSkill);
    events.Add("CancelSkill", &Buffs::CancelSkill);
    events.Add("MoveControl", &Timeline::MoveControl);
    return events;
}
} // namespace

const Registry<TimelineEvent>& Timeline::functions() {
    // A function-local static is built on the first call, once even if threads race for it, so the
    // registry does not depend on the order in which globals are initialised. The returned
    // reference stays valid while the program runs.
    static const Registry<TimelineEvent> registry = Build();
    return registry;
}

} // namespace DesignerScripts
