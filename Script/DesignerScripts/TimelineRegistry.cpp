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
    add({"SetCasterControlState"});
    add({"PlaySightEffectOnCaster", "StopSightEffectOnCaster"});
    add({"PopupSkillNameOnCharacter"});
    add({"PlaySightEffectOnBody", "FireBullet", "FireBullets", "FireAll"});
    add({"CasterImmune"});
    add({"CreateAoE", "CasterAddAmmo"});
    add({"AddBuffToCaster"});
    add({"AddSkillBuffToCaster", "AddSkillBuffToAllys", "AddScaleDamageBuffToCaster", "AddBuffToAll",
         "AddBuffToEnemy", "AddBuffToEnemys", "AddbuffToEnemyHands", "AddBuffToAlly", "AddBuffToAllys",
         "AddBuffToSelfBody", "AddBuffToHands", "AddBuffToLowHpAlly", "AddBuffToRandomAlly", "AddBuffToAnotherHand",
         "AddBuffToSkillHand"});
    add({"AttackBuff", "AttackSkill", "AttackOne", "AttackRandomOne", "AttackRandomAll", "AttackSelfBody",
         "AttackEnemyBody", "AttackGroupCount", "AttackGroup", "AttackAll"});
    add({"CasterForceMoveToRandom", "CasterForceMoveToTarget", "CasterForceMoveToBody"});
    add({"CasterForceMoveToOrigin"});
    add({"PlayAudio", "CreateSightEffect"});
    add({"AddAllysHeal", "AddLowHpHeal", "AddHandsHeal", "AddEnemyBodyHeal", "AddBodyHeal"});
    add({"BodyModResource", "RandomEnemy", "RandomAlly", "RandomAll"});
    add({"ShowQTE"});
    add({"CastSkill"});
    add({"CancelSkill"});
    add({"MoveControl"});
    return events;
}
} // namespace

const Registry<TimelineEvent>& Timeline::functions() {
    static const Registry<TimelineEvent> registry = Build();
    return registry;
}

} // namespace DesignerScripts
