#pragma once
#include "Script/Battle/Skill/SkillModel.h"
#include "Script/DesingerTables/Table.h"

namespace DesingerTables {

Table<Battle::SkillModel> BuildSkillTable();

// The game's skills by id; the id is also the card, the skill config and the effect timeline.
class Skill {
public:
    // No instance is made; nothing calls it.
    Skill() = default;
    static constexpr LazyTable<Battle::SkillModel, &BuildSkillTable> data{};
};

} // namespace DesingerTables
