/*
 * Holds the config cache and the lookups that hand out data from inside the loaded assets.
 */
#include "Script/Data/ConfigManager.h"

namespace Manager {

std::map<std::string, Engine::Ref<GameUtility::AssetBase>>& ConfigManager::configDict() {
    // Built on the first call, so it is ready whenever another static needs it.
    static std::map<std::string, Engine::Ref<GameUtility::AssetBase>> dict;
    return dict;
}

// Returns the asset's own list, so a caller's reordering stays in the cached config.
std::vector<std::string>& ConfigManager::Cards() { return GameUtility::Require(CardConfig(), "卡牌列表").cards; }

const Config::EquipCfg* ConfigManager::GetEquip(const std::string& id) {
    Config::EquipAsset* asset = GetEquipAsset(id);
    return asset ? &asset->info : nullptr;
}

std::vector<const Config::EquipCfg*> ConfigManager::GetAllEquip() {
    std::vector<const Config::EquipCfg*> all;
    for (Config::EquipAsset* asset : GetAll<Config::EquipAsset>(EQUIP)) all.push_back(&asset->info);
    return all;
}

} // namespace Manager
