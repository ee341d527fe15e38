/*
 * Builds the buff models of consumables, each from a BuffRow whose hooks Model binds by script
 * name. Five of the seven rows pair the DeadRemove tag with an OnDead hook on being killed; 养颜丹
 * and 药剂 have neither. Limits a row leaves out come from BuffRow, such as a maxStack of 1.
 */
#include "Script/DesingerTables/BuffRows.h"
#include "Script/DesingerTables/RowValues.h"

// The buffs of potions and pills.
namespace DesingerTables::PotionRows {

using namespace RowValues;
using Battle::ChaControlState;

// None fills slot 0 so that "SkillName" stays at index 1 and the effect path at index 2, the
// layout the other effect rows use too.
BuffModel 养颜丹() {
    return Model({.id = "养颜丹",
                  .name = "养颜丹",
                  .tags = {"+SkillHeal", "Effect"},
                  .priority = -1,
                  .tickTime = 1.0f,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("SkillName"), Str("Effect/技能/s_养颜")})}});
}

// The hit hook's 10 goes in as an int32; writing it with Float would change the kind the script
// finds in the slot.
BuffModel 强力丸() {
    return Model({.id = "强力丸",
                  .name = "强力丸",
                  .tags = {"Effect", "+Damage", "DeadRemove"},
                  .priority = -1,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/技能/s_强力丸")})},
                  .onHit = {"OnBuffHit", Args({Int(10)})},
                  .onBeKilled = {"OnDead"}});
}

// Sets maxStack to 9999, where the other potions keep the default of 1.
BuffModel 补气散() {
    return Model({.id = "补气散",
                  .name = "补气散",
                  .tags = {"+DeclineHeal", "Effect", "DeadRemove"},
                  .priority = -1,
                  .maxStack = 9999,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("Body"), Str("Effect/技能/s_治疗")})},
                  .onBeKilled = {"OnDead"}});
}

BuffModel 凝神露() {
    return Model({.id = "凝神露",
                  .name = "凝神露",
                  .tags = {"+Power", "DeadRemove"},
                  .priority = -2,
                  .tickTime = 1.0f,
                  .onTick = {"AddPower"},
                  .onBeKilled = {"OnDead"}});
}

BuffModel 壮骨酒() {
    return Model({.id = "壮骨酒",
                  .name = "壮骨酒",
                  .tags = {"+TickDef", "DeadRemove"},
                  .priority = -2,
                  .tickTime = 1.0f,
                  .onTick = {"OnTickBuff"},
                  .onBeKilled = {"OnDead"}});
}

BuffModel 洗髓膏() {
    return Model({.id = "洗髓膏",
                  .name = "洗髓膏",
                  .tags = {"ClearStackDebuff", "Effect", "DeadRemove"},
                  .priority = -2,
                  .onOccur = {"OnBuffOccur", Args({None(), Str("SkillName"), Str("Effect/技能/s_洗髓")})},
                  .onBeKilled = {"OnDead"}});
}

BuffModel 药剂() {
    return Model({.id = "药剂",
                  .name = "药剂",
                  .tags = {"药剂"},
                  .priority = -2,
                  .onCast = {"OnBuffCast"}});
}

} // namespace DesingerTables::PotionRows
