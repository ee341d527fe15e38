/*
 * Builds the table of area effects, in which each row joins a model with the scripts for the
 * moments of its life. Scripts and their parameter lists are passed in pairs by position, so a
 * pair moved by one place would answer to a different moment.
 */
#include "Script/DesingerTables/AoE.h"
#include "Script/DesingerTables/RowValues.h"

namespace DesingerTables {

using namespace RowValues;
using Battle::AoeModel;

// Callbacks in constructor order: create, removed, tick, fighter enter/leave, bullet enter/leave.
Table<AoeModel> BuildAoETable() {
    Table<AoeModel> table;
    table.Add("陷阱", AoeModel("陷阱", "Effect/s_陷阱_出现", {}, 0.0f, false,
        "", Args(),
        "", Args(),
        "", Args(),
        "DoDamageToEnterCha", Args({DamageOf(1, 0, 0), Float(0.8f), Bool(true), Bool(false), Bool(true), Str("Effect/l_击中3"), Str("Hurt"), Bool(true), Str("Effect/s_陷阱_触发"), Bool(true), Str("技能/陷阱-触发")}),
        "", Args(),
        "", Args(),
        "", Args()));
    // The damage list has five entries where 陷阱 gives eleven, and it goes to another script, so
    // the two layouts are not interchangeable.
    table.Add("血雾", AoeModel("血雾", "Aoe/w_血流成河", {}, 1.0f, false,
        "FollowCaster", Args(),
        "", Args(),
        "OnAoeTick", Args(),
        "OnChaEnter", Args({DamageOf(1, 0, 0), Float(0.5f), Bool(true), Bool(false), Bool(false)}),
        "", Args(),
        "", Args(),
        "", Args()));
    // RemoveBullet stands in the sixth pair, the one for an entering bullet.
    table.Add("吞噬子弹", AoeModel("吞噬子弹", "", {}, 0.0f, false,
        "", Args(),
        "", Args(),
        "", Args(),
        "", Args(),
        "", Args(),
        "RemoveBullet", Args(),
        "", Args()));
    return table;
}

} // namespace DesingerTables
