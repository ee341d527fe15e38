/*
 * Builds the buff models for the states a fighter can carry, from plain hit and hurt reactions to
 * power gain, stuns, blocking and recovery. Each function describes one row by named fields and
 * returns what Model makes of it, so nothing is shared between calls, and the parameter arrays are
 * fresh each time. Named fields must follow the order in which BuffRow declares them, or the row
 * does not compile. Fields left out keep BuffRow's defaults: priority 0, maxStack 1, tickTime 0,
 * no hooks and the control state origin.
 */
#include "Script/DesingerTables/BuffRows.h"
#include "Script/DesingerTables/RowValues.h"

// Every fighter's own states: hurt, attack and power, control, recovery and blocking.
namespace DesingerTables::StateRows {

using namespace RowValues;
using Battle::ChaControlState;

// Keeps the default priority of 0, as do Attack_Normal and 额外躯体伤害; the other rows here use -1 to
// -3.
BuffModel HurtEffect() {
    return Model({.id = "HurtEffect",
                  .name = "受击",
                  .onBeHurt = {"OnBeHurt"}});
}

// The hook names a script only, so its params fall back to an empty array rather than to a missing
// one.
BuffModel Attack_Normal() {
    return Model({.id = "Attack_Normal",
                  .name = "普通攻击",
                  .tags = {"物理"},
                  .onHit = {"OnBuffHit"}});
}

// The base rate of three rows that share the id "AddPower", the name, the tags and the hooks, and
// differ only in tickTime. Change a hook or tag in all three, or the variants drift apart in more
// than speed.
BuffModel AddPower() {
    return Model({.id = "AddPower",
                  .name = "增加能量",
                  .tags = {"+Power", "清除嘲讽"},
                  .priority = -2,
                  .tickTime = 1.33f,
                  .onTick = {"AddPower"},
                  .onCast = {"OnBuffCast"},
                  .onBeKilled = {"OnDead"}});
}

// The slow variant: 2.0 between ticks against 1.33, so about two ticks where AddPower makes three.
// Its id is still "AddPower", so code that reads the id cannot tell the variants apart.
BuffModel AddPower2() {
    return Model({.id = "AddPower",
                  .name = "增加能量",
                  .tags = {"+Power", "清除嘲讽"},
                  .priority = -2,
                  .tickTime = 2.0f,
                  .onTick = {"AddPower"},
                  .onCast = {"OnBuffCast"},
                  .onBeKilled = {"OnDead"}});
}

// The fast variant: 0.665 is half of 1.33, which gives two ticks for each one of AddPower.
// Table::Add throws on a repeated key, so a table holding several variants cannot key them by this
// common id.
BuffModel AddPower3() {
    return Model({.id = "AddPower",
                  .name = "增加能量",
                  .tags = {"+Power", "清除嘲讽"},
                  .priority = -2,
                  .tickTime = 0.665f,
                  .onTick = {"AddPower"},
                  .onCast = {"OnBuffCast"},
                  .onBeKilled = {"OnDead"}});
}

// Stacks up to 9999 and ticks every 5.0, handing its tick script the int32 1. BleedAndVulnerable
// looks this row up as "流血", so a table key that no longer matches makes that call throw.
BuffModel 流血() {
    return Model({.id = "流血",
                  .name = "流血",
                  .tags = {"Debuff", "-Heal", "TickRemove", "DeadRemove"},
                  .priority = -1,
                  .maxStack = 9999,
                  .tickTime = 5.0f,
                  .onTick = {"OnTickBuff", Args({Int(1)})},
                  .onBeKilled = {"OnDead"}});
}

// Capped at 5 stacks, unlike 流血 with 9999. Its hurt hook takes the int32 1 as a parameter.
// BleedAndVulnerable looks this row up by its key as well.
BuffModel 易伤() {
    return Model({.id = "易伤",
                  .name = "易伤",
                  .tags = {"Debuff", "+HurtDamage", "DeadRemove"},
                  .priority = -2,
                  .maxStack = 5,
                  .onTick = {"", Args({None()})},
                  .onBeHurt = {"OnBeHurt", Args({Int(1)})},
                  .onBeKilled = {"OnDead"}});
}

// The occur and removal hooks name a matched pair of scripts, AddPowerEffic and RestorePowerEffic;
// keep both when editing, since they belong to the start and the end of the same buff.
BuffModel Buff015() {
    return Model({.id = "Buff015",
                  .name = "提神",
                  .tags = {"+"},
                  .priority = -1,
                  .tickTime = 1.0f,
                  .onOccur = {"AddPowerEffic"},
                  .onRemoved = {"RestorePowerEffic"}});
}

BuffModel Buff023() {
    return Model({.id = "Buff023",
                  .name = "直接治疗",
                  .tags = {"directHeal"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({Int(50)})}});
}

BuffModel Buff024() {
    return Model({.id = "Buff024",
                  .name = "清除所有异常状态",
                  .tags = {"clearDebuff"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({Int(50)})}});
}

// The only row here that sets stateMod; the rest leave it at origin. The stun comes from that
// field, not from a hook parameter, as both hooks get empty arrays.
BuffModel Buff025() {
    return Model({.id = "Buff025",
                  .name = "可操作状态",
                  .tags = {"ChaControlState"},
                  .priority = -2,
                  .onOccur = {"OnBuffOccur"},
                  .onRemoved = {"OnRemoveBuff"},
                  .stateMod = ChaControlState::stun});
}

// Hooks both sides of a blow: onHit for the carrier's own hits and onBeHurt for those it takes.
BuffModel Buff026() {
    return Model({.id = "Buff026",
                  .name = "顿帧",
                  .tags = {"顿帧"},
                  .priority = -1,
                  .onHit = {"OnBuffHit"},
                  .onBeHurt = {"OnBeHurt"}});
}

// Occur parameters by index: 0 none, 1 "Body", 2 the effect path, 3 "Dash", 4 true. The removal
// hook repeats entries 1 and 3 as its own 0 and 1, so rename "Body" or "Dash" in both hooks.
BuffModel Buff027() {
    return Model({.id = "Buff027",
                  .name = "残影",
                  .tags = {"残影", "Effect"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/Dash"), Str("Dash"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Body"), Str("Dash")})}});
}

// Shares the display name 硬直 with the row below of that id, so only the id tells the two apart.
// This one stacks to 999 and passes no effect parameters.
BuffModel Buff028() {
    return Model({.id = "Buff028",
                  .name = "硬直",
                  .tags = {"CancelSkill", "硬直"},
                  .priority = -1,
                  .maxStack = 999,
                  .onOccur = {"OnBuffOccur"},
                  .onRemoved = {"OnRemoveBuff"}});
}

BuffModel RecordCard() {
    return Model({.id = "RecordCard",
                  .name = "记录使用的卡牌",
                  .tags = {"RecordCard"},
                  .priority = -1,
                  .onCast = {"RecordUseCard"}});
}

// Follows the five-slot effect layout of Buff027. "Orientation" stands at index 2 as the effect
// and again at index 3 as the name that the removal hook repeats.
BuffModel Orientation() {
    return Model({.id = "Orientation",
                  .name = "Orientation",
                  .tags = {"Orientation", "Effect"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Orientation"), Str("Orientation"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Body"), Str("Orientation")})}});
}

BuffModel focus() {
    return Model({.id = "focus",
                  .name = "focus",
                  .tags = {"focus", "Effect"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("focus"), Str("focus"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Body"), Str("focus")})}});
}

// The name "眩晕" at index 3 is not the row's id; the removal hook must repeat "眩晕", not "硬直".
BuffModel 硬直() {
    return Model({.id = "硬直",
                  .name = "硬直",
                  .tags = {"控制", "Effect", "AddBuff"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/s_眩晕"), Str("眩晕"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Body"), Str("眩晕")})}});
}

BuffModel 无敌() {
    return Model({.id = "无敌",
                  .name = "无敌",
                  .tags = {"无敌"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur"}});
}

BuffModel 额外躯体伤害() {
    return Model({.id = "额外躯体伤害",
                  .name = "额外躯体伤害",
                  .tags = {"额外躯体伤害"},
                  .onBeHurt = {"OnBeHurt"}});
}

// The occur and removal hooks share "Body" and "自动格挡" in the same way as the other effect rows.
// The hurt hook has a layout of its own, with three strings starting at index 0 and no leading
// None.
BuffModel 自动格挡() {
    return Model({.id = "自动格挡",
                  .name = "自动格挡",
                  .tags = {"自动格挡", "Effect", "RandomEffect", "DeadRemove"},
                  .priority = -2,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/防御状态"), Str("自动格挡"), Bool(true)})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("Body"), Str("自动格挡")})},
                  .onBeHurt = {"OnBeHurt", Args({Str("肢体"), Str("Block"), Str("Effect/防御-武器")})},
                  .onBeKilled = {"OnDead"}});
}

// Ticks every 0.5, twice per unit of time, and also listens for being hurt. Neither hook takes
// parameters, so any amounts are set outside this row.
BuffModel 自动回复() {
    return Model({.id = "自动回复",
                  .name = "自动回复",
                  .tags = {"自动回复", "Effect"},
                  .priority = -1,
                  .tickTime = 0.5f,
                  .onTick = {"OnTickBuff"},
                  .onBeHurt = {"OnBeHurt"}});
}

// Has no hooks, so the row runs no script itself; it can only matter to code that looks for its id
// or tag.
BuffModel 暂停自动回复() {
    return Model({.id = "暂停自动回复",
                  .name = "暂停自动回复",
                  .tags = {"暂停自动回复"},
                  .priority = -1});
}

// Priority -3, shared with 无视格挡, is the lowest number in this group; Attack_Normal, which also
// hooks onHit, sits at 0.
BuffModel 无视架势() {
    return Model({.id = "无视架势",
                  .name = "无视架势",
                  .tags = {"无视架势"},
                  .priority = -3,
                  .onHit = {"OnBuffHit"}});
}

BuffModel 无视格挡() {
    return Model({.id = "无视格挡",
                  .name = "无视格挡",
                  .tags = {"无视格挡"},
                  .priority = -3,
                  .onHit = {"OnBuffHit"}});
}

BuffModel 承受伤害减半() {
    return Model({.id = "承受伤害减半",
                  .name = "承受伤害减半",
                  .tags = {"承受伤害减半"},
                  .priority = -1,
                  .onBeHurt = {"OnBeHurt"}});
}

BuffModel 受击立即出手() {
    return Model({.id = "受击立即出手",
                  .name = "受击立即出手",
                  .tags = {"受击立即出手"},
                  .priority = -1,
                  .onBeHurt = {"OnBeHurt"}});
}

} // namespace DesingerTables::StateRows
