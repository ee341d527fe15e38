#pragma once
#include <map>
#include <string>
#include <vector>

#include "Script/Core/AssetLoader.h"
#include "Script/Data/BattleCardListAsset.h"
#include "Script/Data/CardLibAsset.h"
#include "Script/Data/DataAsset.h"
#include "Script/Data/EquipConfig.h"
#include "Script/Data/EquipListData.h"

namespace Battle { class ChaState; }

namespace Manager {

// Name-keyed cache of the player's data assets and the accessors the menus, battle and scripts use.
// Accessors that read a field throw when their asset is missing (a content fault).
class DataManager {
public:
    inline static const std::string CARD = "Data/Card/";
    // The gold folder; nothing reads it.
    inline static const std::string GOLD = "Data/Gold/";

    static std::map<std::string, Engine::Ref<GameUtility::AssetBase>>& dataDict();

    template <typename T>
    static T* Get(const std::string& name, const std::string& path) {
        return GameUtility::AssetLoader::Cached<T>(dataDict(), name, path);
    }

    static Data::CardLibAsset* CardLib() { return Get<Data::CardLibAsset>("卡牌库", CARD); }
    static std::vector<Data::CardInfoPtr>& Libs();
    static Data::CardInfoPtr GetCardInfo(const std::string& id);
    // Raises an owned card below level 4 by one; does not save.
    static void LevelupCard(const std::string& id);
    // The shared all-cards array, stable-sorted in place so owned ids come first.
    static std::vector<std::string>& Cards();

    static Data::BattleCardListAsset* BuildCardData() { return Get<Data::BattleCardListAsset>("出战卡组", CARD); }
    static std::vector<Data::CardInfoPtr> CardInfos();
    // The present and valid cards of the current build; nothing calls it.
    static std::vector<Data::CardInfoPtr> BuildCards();
    // Whether the current build holds any card; nothing calls it.
    static bool HasCard();
    static bool HasEnoughCards();

    static Data::EquipListData* BagAsset() { return Get<Data::EquipListData>("背包", "Data/"); }
    static std::vector<Data::EquipDataPtr>& BagEquips();
    static int BagMax();
    static Data::EquipListData* EquipListAsset() { return Get<Data::EquipListData>("装备列表", "Data/"); }
    static std::vector<Data::EquipDataPtr>& Equips();
    static std::vector<Data::EquipDataPtr> OwenEquips();
    // Swaps a bag item with an equipped one; nothing calls it.
    static void BagChange(const Data::EquipDataPtr& bag, const Data::EquipDataPtr& equip);

    static Config::EquipLevelConfig* equipLevelConfig() { return Get<Config::EquipLevelConfig>("装备升级配置", "Config/"); }
    static float GetEqipPropRatio(int level);
    static int GetEquipLevelCost(int level);
    static int GetEquipPrice(int level);

    static Data::Soul货币Asset* goldData() { return Get<Data::Soul货币Asset>("钱币", "Data/"); }

    // The fighter's level of a learned skill; 1 when it has not learned it.
    static int GetSkillLevel(const Battle::ChaState& cs, const std::string& id);
    // The skill's first description number at that level, truncated; 0 without a skill config.
    static int GetSkillDamage(const Battle::ChaState& cs, const std::string& id);
};

} // namespace Manager
