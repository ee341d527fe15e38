/*
 * Builds the timelines for skills that shoot, or strike without first being carried to the target.
 * Each row lists nodes as a time, the name of an action and its arguments, and the number after
 * the row's id equals the time of its last node. At time 0 a row sets the caster's control state
 * with the third flag false, and its last node sets it again with that flag true. Between the two,
 * rows that fire put the 瞄准 buff on the enemies before the first shot. Moving a shot later
 * therefore means checking the closing node and the row's length as well.
 */
#include "Script/DesingerTables/TimelineRows.h"
#include "Script/DesingerTables/RowValues.h"

// Ranged attacks and attacks from the caster's place.
namespace DesingerTables::RangedRows {

using namespace RowValues;

// The 瞄准 buff goes out at 0.33, which is 0.087 ahead of FireAll at 0.417. The shot in turn comes
// 0.003 before control is handed back at 0.42, so a slightly later shot would fall behind the
// closing node.
TimelineModel 飞针() {
    return Row("飞针", 0.42f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("Fire"), Bool(false)})),
        Node(0.33f, "AddBuffToEnemys", Args({BuffRequest("瞄准", 1.0f, true, false)})),
        Node(0.417f, "FireAll", Args({Str("飞针")})),
        Node(0.42f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// 击中增加能量 goes on the caster at 0, well ahead of the shot at 0.417, so that it is already there
// when the bullets can hit. One bullet request is passed together with the number 3 to
// FireBullets, while 苦无 and 手里剑 use FireBullet with one request per node.
TimelineModel 半月斩() {
    return Row("半月斩", 0.42f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("击中增加能量", 2.0f, false, false, BuffParams({{"Count", Int(0)}}))})),
        Node(0.0f, "CasterPlayAnim", Args({Str("Fire"), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.15f, "PlayAudio", Args({Str("技能配音/居合斩-聚气")})),
        Node(0.15f, "PlaySightEffectOnCaster", Args({Str("Body"), Str("Effect/技能/s_半月斩_聚气"), Str(""), Bool(false)})),
        Node(0.15f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/技能/s_半月斩_刀光"), Str(""), Bool(false)})),
        Node(0.15f, "PlayAudio", Args({Str("技能配音/居合斩-挥剑")})),
        Node(0.33f, "AddBuffToEnemys", Args({BuffRequest("瞄准", 1.0f, true, false)})),
        Node(0.417f, "FireBullets", Args({BulletRequest("半月斩", Point(0.0f, 0.0f, 0.0f), 0.0f, 20.0f, 3.0f, "", "", true), Int(3)})),
        Node(0.42f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// The 吞噬子弹 area is created at once, before the swing. RandomEnemy runs at 0 and AttackRandomOne at
// 0.333, and the attack node's only argument is its hit effect, so the row names no target there.
// Keep the pick ahead of the attack. The caster is held until 0.95, 0.617 after the hit.
TimelineModel 燕返() {
    return Row("燕返", 0.95f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CreateAoE", Args({AreaRequest("吞噬子弹", Point(0.0f, 0.88f, 0.0f), 6.5f, 0.5f, 0.0f)})),
        Node(0.0f, "RandomEnemy", Args()),
        Node(0.333f, "PlayAudio", Args({Str("技能配音/燕返")})),
        Node(0.333f, "AttackRandomOne", Args({Effect("Effect/技能/s_燕返", "技能配音/燕返-hit")})),
        Node(0.95f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Fires one bullet that asks for GetEnemy, where 手里剑 asks for GetRandomEnemy. This row has no node
// that pops up the skill name.
TimelineModel 苦无() {
    return Row("苦无", 0.42f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("Fire"), Bool(false)})),
        Node(0.33f, "AddBuffToEnemys", Args({BuffRequest("瞄准", 1.0f, true, false)})),
        Node(0.417f, "FireBullet", Args({BulletRequest("苦无", Point(0.0f, 0.0f, 0.0f), 0.0f, 20.0f, 2.0f, "FollowingTarget", "GetEnemy", false), Str("Bullet")})),
        Node(0.42f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Three separate shots leave 0.15 apart, at 0.417, 0.567 and 0.717, with sideways offsets of 0,
// -0.6 and 0.6 and angles of 16, 0 and -16. Each request names GetRandomEnemy for itself. The last
// shot is 0.003 before the end, so a fourth would need a longer row and a later closing node. The
// 消耗减半 buff carries this skill's id as a parameter, which must follow any rename.
TimelineModel 手里剑() {
    return Row("手里剑", 0.72f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToAllys", Args({BuffRequest("消耗减半", 3.0f, true, false, BuffParams({{"skill", Str("手里剑")}}))})),
        Node(0.0f, "CasterPlayAnim", Args({Str("Fire"), Bool(false)})),
        Node(0.33f, "AddBuffToEnemys", Args({BuffRequest("瞄准", 1.0f, true, false)})),
        Node(0.417f, "FireBullet", Args({BulletRequest("手里剑", Point(0.0f, 0.0f, 0.0f), 16.0f, 20.0f, 2.0f, "FollowingTarget", "GetRandomEnemy", false), Str("Bullet")})),
        Node(0.567f, "FireBullet", Args({BulletRequest("手里剑", Point(-0.6f, 0.0f, 0.0f), 0.0f, 20.0f, 2.0f, "FollowingTarget", "GetRandomEnemy", false), Str("Bullet")})),
        Node(0.717f, "FireBullet", Args({BulletRequest("手里剑", Point(0.6f, 0.0f, 0.0f), -16.0f, 20.0f, 2.0f, "FollowingTarget", "GetRandomEnemy", false), Str("Bullet")})),
        Node(0.72f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// The order matters here: both random picks run at 0, the damage buff reaches the caster at 0.5,
// and AttackRandomAll follows at 0.617. An attack moved ahead of 0.5 would strike without that
// buff.
TimelineModel 舍身() {
    return Row("舍身", 0.62f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "RandomAlly", Args()),
        Node(0.0f, "RandomEnemy", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.5f, "AddScaleDamageBuffToCaster", Args()),
        Node(0.5f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/技能/s_舍身"), Str(""), Bool(false)})),
        Node(0.5f, "PlayAudio", Args({Str("技能配音/舍身")})),
        Node(0.617f, "AttackRandomAll", Args({Effect("Effect/击中/s_龙爪_hit2", "physics_hit")})),
        Node(0.62f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// The 卸甲 buff is added at 0.333 and AttackSkill comes 0.05 later, so the buff is in place when the
// attack runs.
TimelineModel 卸甲() {
    return Row("卸甲", 0.4f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.333f, "AddBuffToSkillHand", Args({BuffRequest("卸甲", 1.0f, true, false)})),
        Node(0.383f, "AttackSkill", Args({Effect("", "技能配音/鬼斩-hit")})),
        Node(0.4f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// CancelSkill is listed first, ahead of the control change at the same time. After the shot at
// 0.333 the caster is sent back to its origin from 0.4 over 0.1, which ends at 0.5 together with
// the row. MoveControl stands just before that move at the same time, so list order is what puts
// it first.
TimelineModel 吹矢() {
    return Row("吹矢", 0.5f, {
        Node(0.0f, "CancelSkill", Args()),
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToEnemys", Args({BuffRequest("瞄准", 0.5f, true, false)})),
        Node(0.333f, "FireBullet", Args({BulletRequest("吹矢", Point(0.0f, 0.0f, 0.0f), 16.0f, 20.0f, 2.0f, "FollowingTarget", "GetEnemy", false), Str("Bullet")})),
        Node(0.4f, "MoveControl", Args({Bool(true)})),
        Node(0.4f, "CasterForceMoveToOrigin", Args({Float(0.1f)})),
        Node(0.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

} // namespace DesingerTables::RangedRows
