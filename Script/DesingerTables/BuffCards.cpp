/*
 * Describes the buffs given by cards as data: tags, priority, stacking, timing and the scripts to
 * run at each moment. Each function passes a BuffRow through Model, and BuildBuffTable files the
 * result. Many rows share script names such as OnBuffOccur and OnBuffHit, so id, tags and
 * parameters are what tell them apart, and the layout of a parameter list depends on the row as
 * well as on the script. Fields left out keep the defaults of BuffRow, and those given must follow
 * its declaration order, as designated initialisers require.
 */
#include "Script/DesingerTables/BuffRows.h"
#include "Script/DesingerTables/RowValues.h"

// The buffs that cards give: stances, strikes' after-effects, cost and time changes.
namespace DesingerTables::CardRows {

using namespace RowValues;
using Battle::ChaControlState;

// Uses the same healing effect on "Body" as 治疗 and 基础治疗, but carries neither of their heal tags.
BuffModel 紧急包扎() {
    return Model({.id = "紧急包扎",
                  .name = "紧急包扎",
                  .tags = {"Effect"},
                  .priority = -1,
                  .tickTime = 1.0f,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/技能/s_治疗")})}});
}

// The limit of 3 stacks is only the starting value. Timeline::AddBuff raises it for a target
// carrying the right buffs: 妖刀村正 adds 3 and 神力上限+ adds 7, so both together allow 13.
BuffModel 神力() {
    return Model({.id = "神力",
                  .name = "神力",
                  .tags = {"+Damage", "Effect", "DeadRemove"},
                  .priority = -1,
                  .maxStack = 3,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("SkillName"), Str("Effect/技能/s_鬼神之力")})},
                  .onHit = {"OnBuffHit", Args({Int(1)})},
                  .onBeKilled = {"OnDead"}});
}

// The removal list repeats entries 1 and 3 of the occur list, here "Block" and "招架". 格挡, 护盾, 识破
// and 盾甲 follow the same pattern, so changing one of these strings on gain means changing it on
// removal too.
BuffModel 招架() {
    return Model({.id = "招架",
                  .name = "招架",
                  .tags = {"招架", "Effect", "Block", "BlockDebuff"},
                  .priority = -2,
                  .onOccur = {"OnBuffOccur", Args({Str("身躯"), Str("Block"), Str("Effect/技能/s_招架"), Str("招架"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Block"), Str("招架")})},
                  .onBeHurt = {"OnBeHurt"}});
}

// Shares the "Block" place and the priority of 招架, but adds the tags "反伤" and "Fill" and hands 6
// to OnBeHurt, where 招架 passes no parameters.
BuffModel 格挡() {
    return Model({.id = "格挡",
                  .name = "格挡",
                  .tags = {"Effect", "Block", "反伤", "BlockDebuff", "Fill"},
                  .priority = -2,
                  .onOccur = {"OnBuffOccur", Args({Str("身躯"), Str("Block"), Str("Effect/技能/格挡-黑"), Str("格挡"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Block"), Str("格挡")})},
                  .onBeHurt = {"OnBeHurt", Args({Int(6)})}});
}

// Differs from 基础治疗, apart from id and name, only in its tag: "+Heal" here, "+SkillHeal" there.
// Code that treats the two kinds of healing differently has to go by tag or id.
BuffModel 治疗() {
    return Model({.id = "治疗",
                  .name = "治疗",
                  .tags = {"Effect", "+Heal"},
                  .priority = -2,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/技能/s_治疗")})}});
}

BuffModel 基础治疗() {
    return Model({.id = "基础治疗",
                  .name = "基础治疗",
                  .tags = {"Effect", "+SkillHeal"},
                  .priority = -2,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/技能/s_治疗")})}});
}

// The first occur parameter is a number here, while the rows with an effect begin with a string or
// None. Code reading the list has to know which kind of row it holds before it takes entry 0.
BuffModel 招架破坏() {
    return Model({.id = "招架破坏",
                  .name = "招架破坏",
                  .tags = {"HitBlock"},
                  .priority = -2,
                  .onOccur = {"OnBuffOccur", Args({Float(0.5f)})}});
}

// Stacks may reach 99999, against 3 for 神力, the other row here that sets a limit. The buff answers
// on both sides of a blow, through onHit and onBeHurt, and its removal repeats the "Body" and "护盾"
// of the gain.
BuffModel 护盾() {
    return Model({.id = "护盾",
                  .name = "护盾",
                  .tags = {"+Def", "DefHud"},
                  .priority = -1,
                  .maxStack = 99999,
                  .onOccur = {"OnBuffOccur", Args({Str("护盾"), Str("Body"), Str("Effect/技能/s_护甲"), Str("护盾"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Body"), Str("护盾")})},
                  .onHit = {"OnBuffHit"},
                  .onBeHurt = {"OnBeHurt"}});
}

// Neither script gets parameters, so no amount is kept in this row.
BuffModel 破盾() {
    return Model({.id = "破盾",
                  .name = "破盾",
                  .tags = {"破盾"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur"},
                  .onHit = {"OnBuffHit"}});
}

// Id and name differ: lookups need 翻滚, while the name is 闪避. The trigger 翻滚 in the row 技能追加技能 is
// compared with a skill id, not with this buff.
BuffModel 翻滚() {
    return Model({.id = "翻滚",
                  .name = "闪避",
                  .tags = {"闪避", "Effect", "BlockDebuff"},
                  .priority = -3,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/技能/s_翻滚")})},
                  .onRemoved = {"OnRemoveBuff"},
                  .onBeHurt = {"OnBeHurt"}});
}

// The id says nothing about the buff; the name 镜像 and the tag "copy" are the better guide.
BuffModel Buff031() {
    return Model({.id = "Buff031",
                  .name = "镜像",
                  .tags = {"copy"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur"}});
}

// Tag and cast script share the spelling "MergetSkill". Both are plain strings, so a changed
// spelling has to be changed wherever they are matched. The cast script receives 清心 as its only
// parameter.
BuffModel 不朽() {
    return Model({.id = "不朽",
                  .name = "不朽",
                  .tags = {"MergetSkill"},
                  .priority = -1,
                  .onCast = {"MergetSkill", Args({Str("清心")})}});
}

BuffModel 弱点一击() {
    return Model({.id = "弱点一击",
                  .name = "弱点一击",
                  .tags = {"弱点一击"},
                  .priority = -1,
                  .onHit = {"OnBuffHit"}});
}

// Uses the place "SkillName", as 神力 does, but with the longer five-entry list and a matching
// removal script.
BuffModel 识破() {
    return Model({.id = "识破",
                  .name = "识破",
                  .tags = {"识破", "Effect", "Block", "DeadRemove"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({Str("身躯"), Str("SkillName"), Str("Effect/技能/shipo_出现"), Str("识破"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("SkillName"), Str("识破")})},
                  .onBeHurt = {"OnBeHurt"},
                  .onBeKilled = {"OnDead"}});
}

// Passes the same 1 to OnBuffHit as 神力 and shares its "+Damage" tag, but shows no effect and sets
// no stack limit of its own.
BuffModel 伤害加() {
    return Model({.id = "伤害+",
                  .name = "伤害+",
                  .tags = {"伤害+", "+Damage", "DeadRemove"},
                  .priority = -1,
                  .onHit = {"OnBuffHit", Args({Int(1)})},
                  .onBeKilled = {"OnDead"}});
}

// Three rows carry "OriginSkillCost": this one, 消耗减半 and 减牌消耗. Each has both an occur and a
// removal script, so a change to one side has to be weighed against the other. Only this row also
// runs a script on cast and carries "CastRemove".
BuffModel 消耗减() {
    return Model({.id = "消耗-",
                  .name = "消耗-",
                  .tags = {"消耗-", "OriginSkillCost", "DeadRemove", "CastRemove"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur"},
                  .onRemoved = {"OnRemoveBuff"},
                  .onCast = {"OnBuffCast"},
                  .onHit = {"", Args({Int(1)})},
                  .onBeKilled = {"OnDead"}});
}

// The occur list stops after the effect path, and accordingly there is no removal script with a
// place and a key to repeat.
BuffModel 技能无效() {
    return Model({.id = "技能无效",
                  .name = "技能无效",
                  .tags = {"VoidSkill", "Effect"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Flag"), Str("Effect/buff/s_识破_buff_dh")})},
                  .onCast = {"OnBuffCast"}});
}

// Gives OnBuffOccur a factor of 2.0 and the skill type 实招, in that order. Unlike 出手时间0 it has no
// removal script.
BuffModel 出手时间翻倍() {
    return Model({.id = "出手时间翻倍",
                  .name = "出手时间翻倍",
                  .tags = {"SkillTimeScale"},
                  .priority = -3,
                  .onOccur = {"OnBuffOccur", Args({Float(2.0f), Kind(Config::SkillType::实招)})}});
}

// The hit list is an int followed by a float, 0 and 1.5. 盾甲 uses the same shape for OnBeHurt with
// 0 and 0.5, so the float is entry 1 in both.
BuffModel 战技伤害翻倍() {
    return Model({.id = "战技伤害翻倍",
                  .name = "战技伤害翻倍",
                  .tags = {"SkillDamageScale"},
                  .priority = -3,
                  .onHit = {"OnBuffHit", Args({Int(0), Float(1.5f)})}});
}

// Acts at three moments, on a hit, on a kill and on the bearer's own death, and none of the
// scripts gets a parameter from the row.
BuffModel 血量额外伤害() {
    return Model({.id = "血量额外伤害",
                  .name = "血量额外伤害",
                  .tags = {"HpExtraDamage", "AppendSkill", "DeadRemove"},
                  .priority = -1,
                  .onHit = {"OnBuffHit"},
                  .onKill = {"OnKill"},
                  .onBeKilled = {"OnDead"}});
}

// The tick time of 0.5 spaces the runs of OnTickBuff; a smaller value makes them more frequent.
BuffModel 血量额外受伤() {
    return Model({.id = "血量额外受伤",
                  .name = "血量额外受伤",
                  .tags = {"Debuff", "HpExtraHurt"},
                  .priority = -1,
                  .tickTime = 0.5f,
                  .onTick = {"OnTickBuff"}});
}

// The row holds no factor, so the scale has to reach OnBuffHit some other way than through these
// parameters.
BuffModel 倍率伤害() {
    return Model({.id = "倍率伤害",
                  .name = "倍率伤害",
                  .tags = {"ScaleDamage"},
                  .priority = -1,
                  .onHit = {"OnBuffHit"}});
}

// No script is named, so the buff runs nothing by itself: it matters only to code that looks for
// its id or its "Debuff" tag.
BuffModel 附加技能() {
    return Model({.id = "附加技能",
                  .name = "附加技能",
                  .tags = {"Debuff"},
                  .priority = -1});
}

BuffModel 禁忌力量() {
    return Model({.id = "禁忌力量",
                  .name = "禁忌力量",
                  .tags = {"Effect", "DeadRemove"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/技能/s_禁忌力量")})},
                  .onBeKilled = {"OnDead"}});
}

// Starts its occur list with None where 护盾 has a string, yet the place and key stay at entries 1
// and 3, which is what the removal list repeats.
BuffModel 盾甲() {
    return Model({.id = "盾甲",
                  .name = "盾甲",
                  .tags = {"-DefDamage", "Effect", "DeadRemove"},
                  .priority = -3,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/buff/s_盾甲-guang"), Str("盾甲"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Body"), Str("盾甲")})},
                  .onBeHurt = {"OnBeHurt", Args({Int(0), Float(0.5f)})},
                  .onBeKilled = {"OnDead"}});
}

// Tagged "Debuff" like 血量额外受伤 and 附加技能, so code that picks buffs by that tag catches all three.
BuffModel 卸甲() {
    return Model({.id = "卸甲",
                  .name = "卸甲",
                  .tags = {"Debuff", "-Def", "Effect", "DeadRemove"},
                  .priority = -2,
                  .tickTime = 0.04f,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/技能/s_卸甲")})},
                  .onRemoved = {"OnRemoveBuff"},
                  .onBeHurt = {"OnBeHurt"},
                  .onBeKilled = {"OnDead"}});
}

// Parameter 0 is the float 0.0. Keep the decimal form, since the parameters are typed and an int
// would be another kind of value.
BuffModel 出手时间0() {
    return Model({.id = "出手时间0",
                  .name = "出手时间0",
                  .tags = {"SkillTime", "OriginSkillTime", "DeadRemove"},
                  .priority = -3,
                  .onOccur = {"OnBuffOccur", Args({Float(0.0f)})},
                  .onRemoved = {"OnRemoveBuff"},
                  .onBeKilled = {"OnDead"}});
}

// The 5 belongs to the kill script, so it comes into play when the bearer defeats someone, not
// when the buff is gained.
BuffModel 击败回血() {
    return Model({.id = "击败回血",
                  .name = "击败回血",
                  .tags = {"KillAddHp"},
                  .priority = -1,
                  .onOccur = {"", Args({Float(0.0f)})},
                  .onKill = {"OnKill", Args({Int(5)})}});
}

// Timeline::CastSkill reads the cast list directly: entry 0 is the skill that triggers, entry 1
// the one that follows. Both have to be strings in this order; swapped, casting 苦无 would bring 翻滚.
BuffModel 技能追加技能() {
    return Model({.id = "技能追加技能",
                  .name = "技能追加技能",
                  .tags = {"SkillAppendSkill"},
                  .priority = -1,
                  .onOccur = {"", Args({Float(0.0f)})},
                  .onCast = {"OnBuffCast", Args({Str("翻滚"), Str("苦无")})}});
}

// Like 倍率伤害 it keeps no amount in the row.
BuffModel 击中增加能量() {
    return Model({.id = "击中增加能量",
                  .name = "击中增加能量",
                  .tags = {"击中增加能量"},
                  .priority = -1,
                  .onHit = {"OnBuffHit"}});
}

BuffModel 瞄准() {
    return Model({.id = "瞄准",
                  .name = "瞄准",
                  .tags = {"瞄准"},
                  .priority = -1,
                  .onCast = {"OnBuffCast"}});
}

// Like 减牌消耗 it differs from its siblings only in id, name and first tag; the scripts are the same,
// so those strings have to stay distinct.
BuffModel 消耗减半() {
    return Model({.id = "消耗减半",
                  .name = "消耗减半",
                  .tags = {"消耗减半", "OriginSkillCost"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur"},
                  .onRemoved = {"OnRemoveBuff"}});
}

BuffModel 减牌消耗() {
    return Model({.id = "减牌消耗",
                  .name = "减牌消耗",
                  .tags = {"减牌消耗", "OriginSkillCost"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur"},
                  .onRemoved = {"OnRemoveBuff"}});
}

// Reacts only when its bearer is hurt; gaining or losing it runs no script.
BuffModel 佯攻() {
    return Model({.id = "佯攻",
                  .name = "佯攻",
                  .tags = {"佯攻"},
                  .priority = -1,
                  .onBeHurt = {"OnBeHurt"}});
}

} // namespace DesingerTables::CardRows
