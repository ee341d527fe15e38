#pragma once
#include "Script/Battle/Items/EquipmentModel.h"

namespace Battle {

// One piece of equipment a fighter carries; nothing uses it.
struct EquipmentObj {
    EquipmentModel model;
};

} // namespace Battle
