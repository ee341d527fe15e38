#pragma once
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/DesingerTables/Table.h"

namespace DesingerTables {

Table<Battle::BuffModel> BuildBuffTable();

// The designed buffs by key; several keys may hold models of one id ("AddPower2" is an "AddPower").
class Buff {
public:
    // No instance is made; nothing calls it.
    Buff() = default;
    static constexpr LazyTable<Battle::BuffModel, &BuildBuffTable> data{};
};

} // namespace DesingerTables
