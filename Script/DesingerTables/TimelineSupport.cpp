/*
 * Builds the timelines that work through buffs and heals; none of them moves the caster, fires a
 * bullet or holds an attack node. Each row sets the caster's control state at 0 with the third
 * flag false and ends by setting it with that flag true. The short rows mostly apply their buff at
 * once, while the potion rows start the 药剂 animation and apply theirs at 0.5. There the buff
 * shares its time with the closing node and is listed before it, so keep that order when adding
 * nodes.
 */
#include "Script/DesingerTables/TimelineRows.h"
#include "Script/DesingerTables/RowValues.h"

// Stances, support buffs, potions and heals.
namespace DesingerTables::SupportRows {

using namespace RowValues;

// Two buffs go out at 0: Buff027 on the caster and 翻滚 through AddBuffToAllys. The row itself lasts
// only 0.2 and holds no node that removes either of them.
TimelineModel 翻滚() {
    return Row("翻滚", 0.2f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("Buff027", 1.0f, true, false)})),
        Node(0.0f, "AddBuffToAllys", Args({BuffRequest("翻滚", 2.0f, true, false)})),
        Node(0.2f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// AddSkillBuffToAllys gets no arguments, so the buff to add cannot be read or changed in this row.
// 格挡 uses the same action but passes it two numbers.
TimelineModel 招架() {
    return Row("招架", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddSkillBuffToAllys", Args()),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Buff, heal and closing node all stand at 0.5, so only their order in the list separates them:
// the buff comes before the heal, and both come before control is given back. AddLowHpHeal takes
// no arguments, so the amount is not set here.
TimelineModel 紧急包扎() {
    return Row("紧急包扎", 0.5f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.5f, "AddBuffToLowHpAlly", Args({BuffRequest("紧急包扎", 0.5f, true, false)})),
        Node(0.5f, "AddLowHpHeal", Args()),
        Node(0.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Pays before it protects: the 禁忌力量 buff and the resource change of -6 in the first slot are
// listed ahead of the 护盾 buff. The cost is a fixed number in this row, and the other two resource
// slots are 0. 护盾 is passed with addStack 1, where 坚毅 passes 0.
TimelineModel 禁忌力量() {
    return Row("禁忌力量", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToSelfBody", Args({BuffRequest("禁忌力量", 3.0f, true, false)})),
        Node(0.0f, "BodyModResource", Args({Resource(-6, 0, 0)})),
        Node(0.0f, "PlayAudio", Args({Str("技能配音/禁忌力量")})),
        Node(0.0f, "AddBuffToAllys", Args({BuffRequest("护盾", 3.0f, true, true), Dict({{"addStack", Int(1)}})})),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// The 护盾 buff comes at 0.1, together with the closing node and listed before it. The other rows of
// this length that add a buff do so at 0.
TimelineModel 坚毅() {
    return Row("坚毅", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.1f, "AddBuffToHands", Args({BuffRequest("护盾", 3.0f, true, true), Dict({{"addStack", Int(0)}})})),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// One AddBuffToAll node carries two values, addStack 0 and addStack1 1, where the other 护盾 rows
// carry addStack alone.
TimelineModel 仁义() {
    return Row("仁义", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToAll", Args({BuffRequest("护盾", 3.0f, true, true), Dict({{"addStack", Int(0)}, {"addStack1", Int(1)}})})),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Helps and harms in one row: 神力 goes out through AddBuffToHands with addStack 0, then 易伤 goes to
// a random ally with addStack 1. 强力丸 sends the same 神力 request, but at 0.5, so a change to that
// buff's settings has to be made in both rows.
TimelineModel 鬼神之力() {
    return Row("鬼神之力", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToHands", Args({BuffRequest("神力", 3.0f, true, true), Dict({{"addStack", Int(0)}})})),
        Node(0.0f, "PlayAudio", Args({Str("技能配音/鬼神之力")})),
        Node(0.0f, "AddBuffToRandomAlly", Args({BuffRequest("易伤", 3.0f, true, true), Dict({{"addStack", Int(1)}})})),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Same steps as 招架 plus a sound of its own, played before the buff. Here too AddSkillBuffToAllys
// has no arguments, so the row does not say which buff is added.
TimelineModel 盾甲() {
    return Row("盾甲", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "PlayAudio", Args({Str("技能配音/盾甲")})),
        Node(0.0f, "AddSkillBuffToAllys", Args()),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Everything beyond the name and voice rests on Buff031, added to the caster at 0. The row is over
// at 0.1 and has no node that takes the buff off.
TimelineModel 影子模仿() {
    return Row("影子模仿", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("Buff031", 1.0f, true, true)})),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// The row holds no buff or heal node: it sets the control state, shows the name, plays the voice
// and hands control back at 0.1.
TimelineModel 以逸待劳() {
    return Row("以逸待劳", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// The sound and the 识破 buff come together at 0.333, but the caster is held until 1.5, which is
// 1.167 longer. The buff is sent with duration 0 in its extra values, where 凝神露 and 壮骨酒 send 1.
TimelineModel 识破() {
    return Row("识破", 1.5f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("Attack"), Bool(false)})),
        Node(0.333f, "PlayAudio", Args({Str("技能配音/识破")})),
        Node(0.333f, "AddBuffToAllys", Args({BuffRequest("识破", 3.0f, true, false), Dict({{"duration", Int(0)}})})),
        Node(1.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// The buff carries this skill's own id and the three numbers 0, 1 and 2 under Idx1 to Idx3 in its
// parameters. A rename must change the Skill parameter as well as the row and buff ids.
TimelineModel 补气散() {
    return Row("补气散", 0.5f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.5f, "AddBuffToAllys", Args({BuffRequest("补气散", 1.0f, true, true, BuffParams({{"Skill", Str("补气散")}, {"Idx1", Int(0)}, {"Idx2", Int(1)}, {"Idx3", Int(2)}}))})),
        Node(0.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Among the potion rows that wait until 0.5, this one gives its buff to the caster alone, through
// AddBuffToCaster.
TimelineModel 养颜丹() {
    return Row("养颜丹", 0.5f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.5f, "AddBuffToCaster", Args({BuffRequest("养颜丹", 1.0f, true, false)})),
        Node(0.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Gives 神力 through AddBuffToHands with the same values as 鬼神之力, but after the 0.5 of animation and
// without the 易伤 part. There is no node that pops up the skill name.
TimelineModel 强力丸() {
    return Row("强力丸", 0.5f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.5f, "AddBuffToHands", Args({BuffRequest("神力", 3.0f, true, true), Dict({{"addStack", Int(0)}})})),
        Node(0.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Shares its layout with 壮骨酒, and only the ids differ. The extra value duration 1 is passed beside
// the buff request, not inside its parameters.
TimelineModel 凝神露() {
    return Row("凝神露", 0.5f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.5f, "AddBuffToAllys", Args({BuffRequest("凝神露", 3.0f, true, false), Dict({{"duration", Int(1)}})})),
        Node(0.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Follows 凝神露 node for node, with its own buff id, so a change to the shared timing has to be made
// in both.
TimelineModel 壮骨酒() {
    return Row("壮骨酒", 0.5f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.5f, "AddBuffToAllys", Args({BuffRequest("壮骨酒", 3.0f, true, false), Dict({{"duration", Int(1)}})})),
        Node(0.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Sends its buff without extra values, unlike 凝神露 and 壮骨酒, and like 强力丸 has no node that pops up
// the skill name.
TimelineModel 洗髓膏() {
    return Row("洗髓膏", 0.5f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.5f, "AddBuffToAllys", Args({BuffRequest("洗髓膏", 1.0f, true, false)})),
        Node(0.5f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Passes 0 and 1 to AddSkillBuffToAllys, in that order, where 招架 and 盾甲 pass nothing.
TimelineModel 格挡() {
    return Row("格挡", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "AddSkillBuffToAllys", Args({Int(0), Int(1)})),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

// Starts the 药剂 animation as the potions do, but adds its buff at 0 and not at 0.5, so the row can
// close at 0.1.
TimelineModel 基础治疗() {
    return Row("基础治疗", 0.1f, {
        Node(0.0f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(false)})),
        Node(0.0f, "PopupSkillNameOnCharacter", Args()),
        Node(0.0f, "PlayAudio", Args({Str("技能/攻击动作配音")})),
        Node(0.0f, "CasterPlayAnim", Args({Str("药剂"), Bool(false)})),
        Node(0.0f, "AddBuffToCaster", Args({BuffRequest("基础治疗", 1.0f, true, false)})),
        Node(0.1f, "SetCasterControlState", Args({Bool(true), Bool(true), Bool(true)}))
    });
}

} // namespace DesingerTables::SupportRows
