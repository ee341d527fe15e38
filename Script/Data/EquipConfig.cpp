/*
 * Serves equipment slot names and the per-level ratio, cost and price, with one shared range check
 * behind the three level getters.
 */
#include "Script/Data/EquipConfig.h"
#include "Engine/Core/Reflection.h"

#include <stdexcept>

namespace Config {
namespace {

template <typename T>
const T& AtLevel(const std::vector<T>& table, int level, const char* what) {
    // With four entries, level 1 reads index 0 and level 4 reads index 3, while 0 and 5 throw;
    // `what` names the table in the message.
    if (level < 1 || level > int(table.size()))
        throw std::out_of_range(std::string("equipment ") + what + " table has no level " + std::to_string(level));
    return table[size_t(level - 1)];
}

} // namespace

const char* EquipmentSlotName(Battle::EquipmentSlot slot) {
    switch (slot) {
    case Battle::EquipmentSlot::武器: return "武器";
    case Battle::EquipmentSlot::头: return "头";
    case Battle::EquipmentSlot::胸: return "胸";
    case Battle::EquipmentSlot::臂: return "臂";
    case Battle::EquipmentSlot::足: return "足";
    }
    // A value that no case names gives an empty string, not null, so callers can build a
    // std::string from it.
    return "";
}

float EquipLevelConfig::GetRatio(int level) const { return AtLevel(ratio, level, "ratio"); }
int EquipLevelConfig::GetCost(int level) const { return AtLevel(cost, level, "cost"); }
int EquipLevelConfig::GetPrice(int level) const { return AtLevel(price, level, "price"); }

} // namespace Config

ENGINE_REGISTER_TYPE_AS(Config::EquipAsset, "EquipAsset")
ENGINE_REGISTER_TYPE_AS(Config::EquipLevelConfig, "EquipLevelConfig")
