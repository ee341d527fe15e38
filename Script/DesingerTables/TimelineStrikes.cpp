/*
 * Builds the timelines in which the caster dashes to a target or body point, hits and returns. The
 * number given to a forced move is its travel time, and later nodes are placed by hand against the
 * moment it ends; nothing here computes one time from another. Changing a dash therefore means
 * shifting the effects, the attack, the return and often the closing node too. Each row sets the
 * caster's control state at 0 with the third flag false and ends by setting it with that flag
 * true.
 */
#include "Script/DesingerTables/TimelineRows.h"
#include "Script/DesingerTables/RowValues.h"

// Strikes that carry the caster to its target and back.
namespace DesingerTables::StrikeRows {

using namespace RowValues;

// The dash starts at 0.333 and takes 0.3, so the caster arrives at 0.633, exactly when the slash
// effect, its sound and AttackOne run. The return starts at 1.133 and takes 0.4, which gives the
// row its length of 1.533.
TimelineModel 劈砍() {
    return Row("劈砍", 1.533f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.333f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/攻击动作")})),
        Node(0.333f, "CasterForceMoveToTarget", Args({Float(0.3f)})),
        Node(0.633f, "PlayAudio", Args({Str("技能配音/劈砍")})),
        Node(0.633f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/技能/s_劈砍"), Str(""), Bool(false)})),
        Node(0.633f, "AttackOne", Args({Effect("Effect/击中/s_劈砍_jizhong", "技能配音/劈砍-hit")})),
        Node(1.133f, "CasterForceMoveToOrigin", Args({Float(0.4f)})),
        Node(1.533f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Three hops, each with its own effect, sound and AttackOne. The first return runs from 0.69 to
// 0.74, where the second dash starts, and the second runs from 1.1 to 1.2, where the third starts,
// so a longer return would overlap the next dash. Each blade effect begins 0.01 before its dash
// ends, for example at 0.373 against an arrival at 0.383. The hits then follow at 0.457, 0.88 and
// 1.36.
TimelineModel 三连斩() {
    return Row("三连斩", 1.63f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("Buff027", 3.0f, false, false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.333f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/攻击动作")})),
        Node(0.333f, "CasterForceMoveToTarget", Args({Float(0.05f)})),
        Node(0.373f, "CreateSightEffect", Args({Str("Effect/技能/l_刀光1"), Vec(0.0f, 0.0f, 0.0f), Float(0.0f), None(), Str("Attack")})),
        Node(0.373f, "PlayAudio", Args({Str("技能配音/猛击1")})),
        Node(0.457f, "AttackOne", Args({Effect("Effect/击中/s_猛击_hit1", "技能配音/猛击1")})),
        Node(0.69f, "CasterForceMoveToOrigin", Args({Float(0.05f)})),
        Node(0.74f, "CasterForceMoveToTarget", Args({Float(0.05f)})),
        Node(0.78f, "CreateSightEffect", Args({Str("Effect/技能/l_刀光2"), Vec(0.0f, 0.0f, 0.0f), Float(0.0f), None(), Str("Attack")})),
        Node(0.78f, "PlayAudio", Args({Str("技能配音/猛击2")})),
        Node(0.88f, "AttackOne", Args({Effect("Effect/击中/s_猛击_hit2", "技能配音/猛击2")})),
        Node(1.1f, "CasterForceMoveToOrigin", Args({Float(0.1f)})),
        Node(1.2f, "CasterForceMoveToTarget", Args({Float(0.05f)})),
        Node(1.24f, "CreateSightEffect", Args({Str("Effect/技能/l_刀光3"), Vec(0.0f, 0.0f, 0.0f), Float(0.0f), None(), Str("Attack")})),
        Node(1.24f, "PlayAudio", Args({Str("技能配音/猛击3")})),
        Node(1.36f, "AttackOne", Args({Effect("Effect/击中/s_猛击_hit3", "技能配音/猛击3")})),
        Node(1.63f, "CasterForceMoveToOrigin", Args({Float(0.05f)})),
        Node(1.63f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

TimelineModel 蓄势猛冲() {
    return Row("蓄势猛冲", 0.95f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能配音/弱点一击-蓄力")})),
        Node(0.0f, "PlaySightEffectOnCaster", Args({Str("Body"), Str("Effect/技能/s_蓄力重击_juqi"), Str(""), Bool(false)})),
        Node(0.79f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/攻击动作")})),
        Node(0.79f, "CasterForceMoveToTarget", Args({Float(0.15f)})),
        Node(0.865f, "PlayAudio", Args({Str("技能配音/弱点一击")})),
        Node(0.865f, "CreateSightEffect", Args({Str("Effect/技能/s_蓄力重击_ci")})),
        Node(0.94f, "AttackOne", Args({Effect("Effect/击中/s_蓄力重击_hit", "技能/弱点一击-破甲")})),
        Node(0.95f, "CasterForceMoveToOrigin", Args({Float(0.3f)})),
        Node(0.95f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

TimelineModel 鬼斩() {
    return Row("鬼斩", 1.9f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.333f, "PlayAudio", Args({Str("技能配音/鬼斩-蓄力")})),
        Node(0.333f, "PlaySightEffectOnCaster", Args({Str("Body"), Str("Effect/技能/s_鬼斩_hj"), Str(""), Bool(false)})),
        Node(1.016f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/攻击动作")})),
        Node(1.016f, "CasterForceMoveToBody", Args({Float(0.15f)})),
        Node(1.166f, "PlayAudio", Args({Str("技能配音/鬼斩")})),
        Node(1.166f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/技能/s_鬼斩"), Str(""), Bool(false)})),
        Node(1.1f, "AddBuffToCaster", Args({BuffRequest("血量额外伤害", 1.0f, true, false, BuffParams({{"HpRatio", Float(0.5f)}, {"Skilling", Str("鬼斩")}, {"Skill", Str("鬼斩")}, {"SkillLevel", Int(4)}, {"Count", Int(0)}}))})),
        Node(1.266f, "AttackGroupCount", Args({Effect("Effect/击中/s_龙爪_hit2", "技能配音/鬼斩-hit")})),
        Node(1.59f, "CasterForceMoveToOrigin", Args({Float(0.3f)})),
        Node(1.89f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

TimelineModel 拔刀斩() {
    return Row("拔刀斩", 0.883f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("Buff027", 1.0f, false, false)})),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("破盾", 2.0f, true, false, BuffParams({{"Skilling", Str("拔刀斩")}, {"Skill", Str("拔刀斩")}, {"SkillLevel", Int(4)}, {"Count", Int(0)}}))})),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack2"), Bool(false)})),
        Node(0.333f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/攻击动作")})),
        Node(0.333f, "CasterForceMoveToBody", Args({Float(0.05f), Bool(true)})),
        Node(0.383f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/技能/s_拔刀斩"), Str(""), Bool(false)})),
        Node(0.383f, "PlayAudio", Args({Str("技能配音/拔刀斩")})),
        Node(0.483f, "AttackGroup", Args({Effect("Effect/击中/s_拔刀斩_hit", "physics_hit")})),
        Node(0.783f, "CasterForceMoveToOrigin", Args({Float(0.1f)})),
        Node(0.883f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// The 佯攻 buff goes on the enemy as the dash begins, 0.05 before AttackOne at 0.383. Its Skill
// parameter names 劈砍, another skill, so renaming 劈砍 must reach this row as well. The return starts
// only 0.017 after the hit and ends with the row at 0.45.
TimelineModel 佯攻() {
    return Row("佯攻", 0.45f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("Buff027", 3.0f, false, false)})),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.333f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/攻击动作")})),
        Node(0.333f, "CasterForceMoveToTarget", Args({Float(0.05f)})),
        Node(0.333f, "AddBuffToEnemy", Args({BuffRequest("佯攻", 0.5f, true, false, BuffParams({{"Skill", Str("劈砍")}, {"Count", Int(0)}}))})),
        Node(0.383f, "AttackOne", Args({Effect("Effect/击中/l_击中1", "physics_hit")})),
        Node(0.4f, "CasterForceMoveToOrigin", Args({Float(0.05f)})),
        Node(0.45f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Keeps the same dash, hit and return times as 拔刀斩 and the same slash and hit effects, but has no
// 破盾 buff and no separate slash sound, and its hit sound is the one 劈砍 uses. The two rows share no
// code, so a timing change in one has to be copied by hand if they are to stay alike.
TimelineModel 基础群攻() {
    return Row("基础群攻", 0.883f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("Buff027", 1.0f, false, false)})),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack2"), Bool(false)})),
        Node(0.333f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/攻击动作")})),
        Node(0.333f, "CasterForceMoveToBody", Args({Float(0.05f), Bool(true)})),
        Node(0.383f, "PlaySightEffectOnCaster", Args({Str("Attack"), Str("Effect/技能/s_拔刀斩"), Str(""), Bool(false)})),
        Node(0.483f, "AttackGroup", Args({Effect("Effect/击中/s_拔刀斩_hit", "技能配音/劈砍-hit")})),
        Node(0.783f, "CasterForceMoveToOrigin", Args({Float(0.1f)})),
        Node(0.883f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

} // namespace DesingerTables::StrikeRows
