#pragma once
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Script/Core/AssetLoader.h"
#include "Script/Data/EquipConfig.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/Data/SkillAsset.h"

namespace Manager {

// Name-keyed cache of the designer's config assets, loaded from their folders on first use.
class ConfigManager {
public:
    inline static const std::string SKILL = "Config/SKill/";
    inline static const std::string CARD = "Config/Card/";
    inline static const std::string EQUIP = "Config/装备/";
    inline static const std::string SYSTEM = "Config/";

    // Keyed by asset name alone; a failed load stores an empty entry that the next request retries.
    static std::map<std::string, Engine::Ref<GameUtility::AssetBase>>& configDict();

    // Null for an empty name, a missing asset or a cached asset of another type.
    template <typename T>
    static T* Get(const std::string& name, const std::string& path) {
        if (name.empty()) return nullptr;
        return GameUtility::AssetLoader::Cached<T>(configDict(), name, path);
    }
    // Every T in the folder, loaded anew on every call.
    template <typename T>
    static std::vector<T*> GetAll(const std::string& path) {
        if (path.empty()) return {};
        return GameUtility::AssetLoader::LoadAll<T>(path);
    }

    static Config::SkillAsset* GetSkill(const std::string& id) { return Get<Config::SkillAsset>(id, SKILL); }
    static Config::CardConfig* CardConfig() { return Get<Config::CardConfig>("卡牌列表", CARD); }
    // The ids of all cards; throws when the card list is missing.
    static std::vector<std::string>& Cards();
    static Config::SystemConfig* systemConfig() { return Get<Config::SystemConfig>("系统配置", SYSTEM); }
    static Config::EquipAsset* GetEquipAsset(const std::string& id) { return Get<Config::EquipAsset>(id, EQUIP); }
    static const Config::EquipCfg* GetEquip(const std::string& id);
    static std::vector<const Config::EquipCfg*> GetAllEquip();
};

} // namespace Manager
