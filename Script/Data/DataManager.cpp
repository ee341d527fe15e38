/*
 * Gives the rest of the game one place to reach the player's saved assets: card library, deck
 * builds, bag and worn equipment. Most calls fetch the asset, stop through Require if it is
 * missing, and forward to it. Several return references to the asset's own list, so a caller's
 * change to one alters the asset directly and is not saved here.
 */
#include "Script/Data/DataManager.h"

#include "Script/Core/Utility.h"
#include "Script/Data/ConfigManager.h"

namespace Manager {

std::map<std::string, Engine::Ref<GameUtility::AssetBase>>& DataManager::dataDict() {
    static std::map<std::string, Engine::Ref<GameUtility::AssetBase>> dict;
    return dict;
}

std::vector<Data::CardInfoPtr>& DataManager::Libs() { return GameUtility::Require(CardLib(), "卡牌库").cardList; }

Data::CardInfoPtr DataManager::GetCardInfo(const std::string& id) { return GameUtility::Require(CardLib(), "卡牌库").Find(id); }

void DataManager::LevelupCard(const std::string& id) {
    Data::CardInfoPtr card = GetCardInfo(id);
    // The pointer is shared with the library, so this raises the owned card itself. An unowned id
    // or a card at level 4 is left alone, and neither an event nor a save follows;
    // CardLibAsset::LevelUp adds both.
    if (card && card->level < 4) ++card->level;
}

std::vector<std::string>& DataManager::Cards() {
    std::vector<std::string>& cards = ConfigManager::Cards();
    auto owned = [](const std::string& id) { return GetCardInfo(id) ? 1 : 0; };
    // Puts owned cards ahead of the others: owned a against unowned b gives 0 - 1 = -1, and two
    // alike give 0 and keep their order. The sort works in place on the config's list.
    GameUtility::Utility::StableSort<std::string>(
        cards, [&](const std::string& a, const std::string& b) { return owned(b) - owned(a); });
    return cards;
}

std::vector<Data::CardInfoPtr> DataManager::CardInfos() { return GameUtility::Require(BuildCardData(), "出战卡组").CardInfos(); }

std::vector<Data::CardInfoPtr> DataManager::BuildCards() {
    std::vector<Data::CardInfoPtr> cards;
    // Drops empty slots, so unlike CardInfos the positions here no longer match deck slots.
    for (const Data::CardInfoPtr& card : CardInfos())
        if (card && !card->IsNull()) cards.push_back(card);
    return cards;
}

bool DataManager::HasCard() { return GameUtility::Require(BuildCardData(), "出战卡组").HasCard(); }

bool DataManager::HasEnoughCards() { return GameUtility::Require(BuildCardData(), "出战卡组").HasEnoughCards(); }

std::vector<Data::EquipDataPtr>& DataManager::BagEquips() { return GameUtility::Require(BagAsset(), "背包").list; }

int DataManager::BagMax() { return GameUtility::Require(BagAsset(), "背包").Max; }

std::vector<Data::EquipDataPtr>& DataManager::Equips() { return GameUtility::Require(EquipListAsset(), "装备列表").list; }

std::vector<Data::EquipDataPtr> DataManager::OwenEquips() {
    std::vector<Data::EquipDataPtr> owned;
    // Leaves out null and empty entries, so an index here is not an index into Equips.
    for (const Data::EquipDataPtr& item : Equips())
        if (item && !item->IsNull()) owned.push_back(item);
    return owned;
}

void DataManager::BagChange(const Data::EquipDataPtr& bag, const Data::EquipDataPtr& equip) {
    // The same pair goes to both assets so that bag and worn equipment change together.
    GameUtility::Require(BagAsset(), "背包").Change(bag, equip);
    GameUtility::Require(EquipListAsset(), "装备列表").Change(bag, equip);
}

float DataManager::GetEqipPropRatio(int level) { return GameUtility::Require(equipLevelConfig(), "装备升级配置").GetRatio(level); }

int DataManager::GetEquipLevelCost(int level) { return GameUtility::Require(equipLevelConfig(), "装备升级配置").GetCost(level); }

int DataManager::GetEquipPrice(int level) { return GameUtility::Require(equipLevelConfig(), "装备升级配置").GetPrice(level); }

} // namespace Manager
