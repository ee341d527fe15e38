#pragma once
#include "Battle/Unit/AnimInfo.h"
#include "DesingerTables/Table.h"

namespace DesingerTables {

using AnimSet = Table<Battle::AnimInfo>;
Table<AnimSet> BuildUnitAnimInfoTable();

// Animation sets by unit kind; every fighter takes "Actor".
class UnitAnimInfo {
public:
    UnitAnimInfo() = default;
    static constexpr LazyTable<AnimSet, &BuildUnitAnimInfoTable> data{};
};

} // namespace DesingerTables
