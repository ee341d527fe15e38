/*
 * Describes the buffs of equipment sets and fighter passives in the same row form as the card
 * buffs. Some act through scripts, others are bare markers that other code finds by id or tag.
 * Parameter lists can also be read directly by code outside the scripts, as Timeline::AddBuff does
 * with the two rows that raise a stack limit.
 */
#include "Script/DesingerTables/BuffRows.h"
#include "Script/DesingerTables/RowValues.h"

// Set pieces of equipment and the passives of fighters.
namespace DesingerTables::EquipRows {

using namespace RowValues;
using Battle::ChaControlState;

// The pair names the buff to raise and by how much. Timeline::AddBuff compares entry 0 with the
// requested buff's id, so it must match 神力 exactly.
BuffModel 妖刀村正() {
    return Model({.id = "妖刀村正",
                  .name = "妖刀村正",
                  .tags = {"套装", "AddBuffMaxStack"},
                  .priority = -4,
                  .onOccur = {"OnBuffOccur", Args({Str("神力"), Int(3)})}});
}

// Names no script and only the shared tag "套装", as do 观世正宗 and 童子切, so the id alone sets the three
// apart.
BuffModel 长船() {
    return Model({.id = "长船",
                  .name = "长船",
                  .tags = {"套装"},
                  .priority = -4});
}

BuffModel 观世正宗() {
    return Model({.id = "观世正宗",
                  .name = "观世正宗",
                  .tags = {"套装"},
                  .priority = -4});
}

BuffModel 童子切() {
    return Model({.id = "童子切",
                  .name = "童子切",
                  .tags = {"套装"},
                  .priority = -4});
}

// Carries the list of 治疗's occur script, None, place and effect, but in onHit, so it goes to
// OnBuffHit.
BuffModel 三日月宗近() {
    return Model({.id = "三日月宗近",
                  .name = "三日月宗近",
                  .tags = {"套装", "随机恢复", "RandomEffect"},
                  .priority = -4,
                  .onHit = {"OnBuffHit", Args({None(), Str("Body"), Str("Effect/技能/s_治疗")})}});
}

BuffModel 鬼切() {
    return Model({.id = "鬼切",
                  .name = "鬼切",
                  .tags = {"套装", "躯体直接伤害"},
                  .priority = -4,
                  .onHit = {"OnBuffHit"}});
}

// Has the same id-and-number shape as 妖刀村正, but Timeline::AddBuff does not look for this id, so 护盾
// gets no higher limit there.
BuffModel 森严壁垒() {
    return Model({.id = "森严壁垒",
                  .name = "森严壁垒",
                  .tags = {"套装", "森严壁垒"},
                  .priority = -4,
                  .maxStack = 4,
                  .onOccur = {"OnBuffOccur", Args({Str("护盾"), Int(2)})}});
}

BuffModel 山川百源() {
    return Model({.id = "山川百源",
                  .name = "山川百源",
                  .tags = {"套装", "山川百源"},
                  .priority = -4,
                  .maxStack = 4});
}

BuffModel 百鬼夜行() {
    return Model({.id = "百鬼夜行",
                  .name = "百鬼夜行",
                  .tags = {"套装", "百鬼夜行"},
                  .maxStack = 4,
                  .onBeHurt = {"OnBeHurt"}});
}

// OnTickBuff runs at a spacing of 3.0, six times that of 血量额外受伤.
BuffModel 万法不侵() {
    return Model({.id = "万法不侵",
                  .name = "万法不侵",
                  .tags = {"套装", "TickClearDebuff"},
                  .priority = -4,
                  .maxStack = 4,
                  .tickTime = 3.0f,
                  .onTick = {"OnTickBuff"}});
}

// Uses OnDead without the "DeadRemove" tag that goes with it in the card rows.
BuffModel 复活() {
    return Model({.id = "复活",
                  .name = "复活",
                  .tags = {"复活"},
                  .priority = -4,
                  .onBeKilled = {"OnDead"}});
}

BuffModel 医师() {
    return Model({.id = "医师",
                  .name = "医师",
                  .tags = {"医师"},
                  .priority = -4,
                  .onOccur = {"OnBuffOccur", Args({Str("治疗")})}});
}

// The 神力 pair sits in onBeHurt, not onOccur, so it is a parameter of the hurt script and raises no
// stack limit.
BuffModel 见越入道() {
    return Model({.id = "见越入道",
                  .name = "见越入道",
                  .tags = {"见越入道"},
                  .priority = -4,
                  .onBeHurt = {"OnBeHurt", Args({Str("神力"), Int(1)})}});
}

// Read in the same way as 妖刀村正: alone it lifts the 神力 limit from 3 to 10.
BuffModel 神力上限加() {
    return Model({.id = "神力上限+",
                  .name = "神力上限+",
                  .tags = {"神力上限+"},
                  .priority = -4,
                  .onOccur = {"OnBuffOccur", Args({Str("神力"), Int(7)})}});
}

} // namespace DesingerTables::EquipRows
