/*
 * Builds the animation table, whose single row "Actor" maps animation keys to their settings. The
 * names that the timelines pass to CasterPlayAnim, which are Attack, Attack2, Fire and 药剂, are all
 * keys here, so renaming one means changing those rows too.
 */
#include "Script/DesingerTables/UnitAnimInfo.h"

namespace DesingerTables {

using Battle::AnimInfo;
using Battle::SingleAnimInfo;

// One animation set for every fighter; each entry has a single variant of weight 1.
Table<Battle::AnimTable> BuildUnitAnimInfoTable() {
    std::map<std::string, AnimInfo> actor;
    actor.emplace("Idle", AnimInfo("Idle", {{SingleAnimInfo("Idle", 0.0f), 1}}, 0));
    actor.emplace("Attack", AnimInfo("Attack", {{SingleAnimInfo("Attack", 0.0f), 1}}, 0));
    actor.emplace("Attack1", AnimInfo("Attack1", {{SingleAnimInfo("Attack1", 0.0f), 1}}, 0));
    actor.emplace("Attack2", AnimInfo("Attack2", {{SingleAnimInfo("Attack2", 0.0f), 1}}, 0));
    actor.emplace("Attack3", AnimInfo("Attack3", {{SingleAnimInfo("Attack3", 0.0f), 1}}, 0));
    actor.emplace("Hurt", AnimInfo("Hurt", {{SingleAnimInfo("Hurt", 0.3f), 1}}, 0));
    actor.emplace("Dodge", AnimInfo("Dodge", {{SingleAnimInfo("Dodge", 0.3f), 1}}, 0));
    // The one entry whose key differs from the animation it plays: callers ask for Power and get
    // PowerUp.
    actor.emplace("Power", AnimInfo("Power", {{SingleAnimInfo("PowerUp", 1.33f), 1}}, 2));
    actor.emplace("Fire", AnimInfo("Fire", {{SingleAnimInfo("Fire", 0.5f), 1}}, 3));
    actor.emplace("Dead", AnimInfo("Dead", {{SingleAnimInfo("Dead", 0.0f), 1}}, 10));
    actor.emplace("药剂", AnimInfo("药剂", {{SingleAnimInfo("药剂", 0.0f), 1}}, 1));
    Table<Battle::AnimTable> table;
    // The map is moved into a shared pointer to const, so fill actor before this line.
    table.Add("Actor", std::make_shared<const std::map<std::string, AnimInfo>>(std::move(actor)));
    return table;
}

} // namespace DesingerTables
