#pragma once
#include <cstdint>

namespace Battle {

// How a unit moves: target units are placed by tweens and ignore velocity.
enum class MoveType : std::int32_t { ground = 0, fly = 1, target = 2 };

// The equipment slots; items sit at index slot - 1.
enum class EquipmentSlot : std::int32_t { 武器 = 1, 头 = 2, 胸 = 3, 臂 = 4, 足 = 5 };

} // namespace Battle
