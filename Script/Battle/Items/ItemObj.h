#pragma once
#include <cstdint>
#include "Script/Battle/Items/ItemModel.h"

namespace Battle {

// A stack of one item held by a fighter, with its cooldown in seconds; nothing uses it.
struct ItemObj {
    ItemModel model;
    std::int32_t count = 0;
    float cooldown = 0.0f;

    explicit ItemObj(ItemModel model, std::int32_t count = 0, float cooldown = 0.0f)
        : model(std::move(model)), count(count), cooldown(cooldown) {}
};

} // namespace Battle
