#pragma once
#include "Script/Battle/Core/Handles.h"
#include "Script/Battle/Core/Params.h"

namespace Battle {
class ChaState;
}

namespace DesignerScripts {

// Timeline events that hit other fighters, fire bullets or create area effects.
class AttackEvents {
public:
    using Run = Battle::TimelineObjRef;
    using Args = Battle::Params;

    static void AttackOne(const Run& timeline, const Args& args);
    static void AttackEnemyBody(const Run& timeline, const Args& args);
    static void AttackSelfBody(const Run& timeline, const Args& args);
    static void AttackSkill(const Run& timeline, const Args& args);
    static void AttackRandomOne(const Run& timeline, const Args& args);
    static void AttackRandomAll(const Run& timeline, const Args& args);
    static void AttackGroup(const Run& timeline, const Args& args);
    static void AttackGroupCount(const Run& timeline, const Args& args);
    static void AttackAll(const Run& timeline, const Args& args);
    static void AttackBuff(const Run& timeline, const Args& args);

    static void FireBullet(const Run& timeline, const Args& args);
    static void FireBullets(const Run& timeline, const Args& args);
    static void FireAll(const Run& timeline, const Args& args);
    static void CreateAoE(const Run& timeline, const Args& args);

    // One skill hit: the skill's first number as physical damage, always critical, with the skill's tags.
    static void AttackTarget(const Run& timeline, Battle::ChaState* target, const Args& args);
};

} // namespace DesignerScripts
