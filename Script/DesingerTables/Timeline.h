#pragma once
#include "Script/Battle/Timeline/TimelineModel.h"
#include "Script/DesingerTables/Table.h"

namespace DesingerTables {

Table<Battle::TimelineModel> BuildTimelineTable();

// The designed timelines by id: one per skill, the empty "Null" and 基础治疗.
class Timeline {
public:
    // No instance is made; nothing calls it.
    Timeline() = default;
    static constexpr LazyTable<Battle::TimelineModel, &BuildTimelineTable> data{};
};

} // namespace DesingerTables
