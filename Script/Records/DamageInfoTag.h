#pragma once
#include <cstdint>

namespace Battle {

// Tags of a damage; the values are stored in content and compared by scripts.
enum class DamageInfoTag : std::int32_t {
    directDamage = 0,
    periodDamage = 1,
    reflectDamage = 2,
    directHeal = 10,
    periodHeal = 11,
    实招 = 100,
    防御 = 101,
    虚招 = 102,
    无视架势 = 201,
    无视格挡 = 202,
};

} // namespace Battle
