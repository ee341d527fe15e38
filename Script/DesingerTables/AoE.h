#pragma once
#include "Script/Battle/Aoe/AoeModel.h"
#include "Script/DesingerTables/Table.h"

namespace DesingerTables {

Table<Battle::AoeModel> BuildAoETable();

// The designed area effects by id.
class AoE {
public:
    // No instance is made; nothing calls it.
    AoE() = default;
    static constexpr LazyTable<Battle::AoeModel, &BuildAoETable> data{};
};

} // namespace DesingerTables
