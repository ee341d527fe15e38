/*
 * Builds the buff models that put bars, lists and panels on a fighter's HUD. Each function fills a
 * BuffRow and passes it to Model, which binds the named hooks to scripts; a call returns a new
 * model and keeps no state here. Eight of the nine rows have one hook, AddHud on occur, with the
 * HUD's name as its single parameter. 技能条 is the exception and also follows ticks, hurt, death and
 * removal.
 */
#include "Script/DesingerTables/BuffRows.h"
#include "Script/DesingerTables/RowValues.h"

// The bars and lists a fighter shows over its head or at the foot of the screen.
namespace DesingerTables::HudRows {

using namespace RowValues;
using Battle::ChaControlState;

// The script receives the string in Args, not the id or the tag: the row 血条 passes "HpBar".
// Renaming the row therefore leaves the HUD name as it was, and the reverse.
BuffModel 血条() {
    return Model({.id = "血条",
                  .name = "血条",
                  .tags = {"HpPlayerHud"},
                  .priority = -1,
                  .onOccur = {"AddHud", Args({Str("HpBar")})}});
}

BuffModel Boss血条() {
    return Model({.id = "Boss血条",
                  .name = "Boss血条",
                  .tags = {"HpBossHud"},
                  .priority = -1,
                  .onOccur = {"AddHud", Args({Str("HpBoss")})}});
}

BuffModel 架势条() {
    return Model({.id = "架势条",
                  .name = "架势条",
                  .tags = {"架势条Hud"},
                  .priority = -1,
                  .onOccur = {"AddHud", Args({Str("架势条")})}});
}

BuffModel 行动条() {
    return Model({.id = "行动条",
                  .name = "行动条",
                  .tags = {"AiActionHud"},
                  .priority = -1,
                  .onOccur = {"AddHud", Args({Str("ActionBar")})}});
}

// Passes the same HUD name as 行动条, "ActionBar", but through OnBuffOccur instead of AddHud. The
// occur, removal and death hooks repeat that string, so change it in all three together; the tick
// hook gets "技能条", and the hurt hook an empty array.
BuffModel 技能条() {
    return Model({.id = "技能条",
                  .name = "技能条",
                  .tags = {"SkillActionHud", "ChaControlState", "ModResource"},
                  .priority = -1,
                  .tickTime = 0.04f,
                  .onOccur = {"OnBuffOccur", Args({Str("ActionBar")})},
                  .onRemoved = {"OnRemoveBuff", Args({Str("ActionBar")})},
                  .onTick = {"OnTickBuff", Args({Str("技能条")})},
                  .onBeHurt = {"OnBeHurt"},
                  .onBeKilled = {"OnDead", Args({Str("ActionBar")})}});
}

BuffModel Buff列表() {
    return Model({.id = "Buff列表",
                  .name = "Buff列表",
                  .tags = {"BuffListHud"},
                  .priority = -1,
                  .onOccur = {"AddHud", Args({Str("buff-list")})}});
}

BuffModel 能量条() {
    return Model({.id = "能量条",
                  .name = "能量条",
                  .tags = {"PowerHud"},
                  .priority = -1,
                  .onOccur = {"AddHud", Args({Str("ui-power")})}});
}

BuffModel 手牌() {
    return Model({.id = "手牌",
                  .name = "手牌",
                  .tags = {"CardHud"},
                  .priority = -1,
                  .onOccur = {"AddHud", Args({Str("card-list")})}});
}

BuffModel 引导() {
    return Model({.id = "引导",
                  .name = "引导",
                  .tags = {"TutorialHud"},
                  .priority = -1,
                  .onOccur = {"AddHud", Args({Str("Tutorial")})}});
}

} // namespace DesingerTables::HudRows
