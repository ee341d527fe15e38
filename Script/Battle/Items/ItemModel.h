#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "Script/Battle/Timeline/TimelineModel.h"

namespace Battle {

// A usable item's design: the timeline its use runs and how many stack in one slot; nothing uses it.
struct ItemModel {
    std::string id;
    std::string icon;
    std::string name;
    std::vector<std::string> tags;
    std::int32_t maxStack = 1;
    TimelineModel useEffect;

    ItemModel(std::string id, std::string icon, std::string name, std::vector<std::string> tags,
              TimelineModel useEffect, std::int32_t maxStack = 1)
        : id(std::move(id)), icon(std::move(icon)), name(std::move(name)), tags(std::move(tags)),
          maxStack(maxStack), useEffect(std::move(useEffect)) {}
};

} // namespace Battle
