#pragma once
#include "Script/Battle/Unit/UnitAnim.h"
#include "Script/DesingerTables/Table.h"

namespace DesingerTables {

Table<Battle::AnimTable> BuildUnitAnimInfoTable();

// Animation sets by unit kind; every fighter takes "Actor".
class UnitAnimInfo {
public:
    // No instance is made; nothing calls it.
    UnitAnimInfo() = default;
    static constexpr LazyTable<Battle::AnimTable, &BuildUnitAnimInfoTable> data{};
};

} // namespace DesingerTables
