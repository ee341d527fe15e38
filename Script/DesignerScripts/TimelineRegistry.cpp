#include "DesignerScripts/Timeline.h"

namespace DesignerScripts {

using namespace Battle;

namespace {
Registry<TimelineEvent> Build() {
    Registry<TimelineEvent> events;
    const TimelineEvent unwritten = Unwritten<void, const TimelineObjRef&, const Params&>;
    auto add = [&events, &unwritten](std::initializer_list<const char*> keys) {
        for (const char* key : keys) events.Add(key, unwritten);
    };
    add({"CasterPlayAnim", "CasterForceMove"});
    events.Add("SetCasterControlState", &Timeline::SetCasterControlState);
    add({"PlaySightEffectOnCaster", "StopSightEffectOnCaster"});
    events.Add("PopupSkillNameOnCharacter", &Timeline::PopupSkillNameOnCharacter);
    add({"PlaySightEffectOnBody", "FireBullet", "FireBullets", "FireAll"});
    events.Add("CasterImmune", &Timeline::CasterImmune);
    add({"CreateAoE", "CasterAddAmmo"});
    events.Add("AddBuffToCaster", &Timeline::AddBuffToCaster);
    add({"AddSkillBuffToCaster", "AddSkillBuffToAllys", "AddScaleDamageBuffToCaster", "AddBuffToAll",
         "AddBuffToEnemy", "AddBuffToEnemys", "AddbuffToEnemyHands", "AddBuffToAlly", "AddBuffToAllys",
         "AddBuffToSelfBody", "AddBuffToHands", "AddBuffToLowHpAlly", "AddBuffToRandomAlly", "AddBuffToAnotherHand",
         "AddBuffToSkillHand"});
    add({"AttackBuff", "AttackSkill", "AttackOne", "AttackRandomOne", "AttackRandomAll", "AttackSelfBody",
         "AttackEnemyBody", "AttackGroupCount", "AttackGroup", "AttackAll"});
    add({"CasterForceMoveToRandom", "CasterForceMoveToTarget", "CasterForceMoveToBody"});
    events.Add("CasterForceMoveToOrigin", &Timeline::CasterForceMoveToOrigin);
    add({"PlayAudio", "CreateSightEffect"});
    add({"AddAllysHeal", "AddLowHpHeal", "AddHandsHeal", "AddEnemyBodyHeal", "AddBodyHeal"});
    add({"BodyModResource", "RandomEnemy", "RandomAlly", "RandomAll"});
    add({"ShowQTE"});
    events.Add("CastSkill", &Timeline::CastSkill);
    add({"CancelSkill"});
    events.Add("MoveControl", &Timeline::MoveControl);
    return events;
}
} // namespace

const Registry<TimelineEvent>& Timeline::functions() {
    static const Registry<TimelineEvent> registry = Build();
    return registry;
}

} // namespace DesignerScripts
