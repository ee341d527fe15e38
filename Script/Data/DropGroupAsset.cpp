/*
 * Rolls the rows of a drop group and credits the hits to the player's card library, bag or gold.
 * ApplyDrop walks the rows in order and hands "All" rows to DropAll, which picks a random
 * equipment. Both append to dropItems, which is emptied at the start of each roll.
 */
#include "Script/Data/DropGroupAsset.h"
#include "Engine/Core/Reflection.h"

#include <stdexcept>

#include "Engine/Core/Random.h"
#include "Script/Core/GameState.h"
#include "Script/Data/CardInfo.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"

namespace Config {

DropRandom DropRandom::Shared() {
    return {[] { return Engine::Random::Global().Value(); },
            [](int count) { return GameUtility::GameState::random().Next(count); }};
}

void DropGroupAsset::ApplyDrop(bool isCleared, const DropRandom& random) {
    dropItems.clear();
    for (const DropItem& row : items) {
        // Skipped before drawing, so on a cleared level a non-repeating row uses up no random
        // value.
        if (isCleared && !row.repead) continue;
        // A ratio of 0.25 hits on draws up to and including 0.25, and a ratio of 1 always hits.
        if (random.value() > row.ratio) continue;
        // Tested before the type, so an "All" row gives equipment whatever type it carries.
        if (row.id == "All") {
            DropAll(row, random);
            continue;
        }
        switch (row.type) {
        case DropType::技能:
            GameUtility::Require(Manager::DataManager::CardLib(), "卡牌库").AddCard(std::make_shared<Data::CardInfo>(row.id, row.level));
            break;
        case DropType::装备:
            GameUtility::Require(Manager::DataManager::BagAsset(), "背包").AddDrop(std::make_shared<Data::EquipData>(row.id, row.level));
            break;
        case DropType::钱币:
            GameUtility::Require(Manager::DataManager::goldData(), "钱币").Add(row.level);
            break;
        case DropType::魂魄:
        case DropType::魂石: break;
        }
        dropItems.push_back(row);
    }
}

void DropGroupAsset::DropAll(const DropItem& item, const DropRandom& random) {
    std::vector<const EquipCfg*> all = Manager::ConfigManager::GetAllEquip();
    if (all.empty()) throw std::runtime_error("drop group " + Name() + " has an \"All\" row but no equipment config exists");
    const EquipCfg* picked = all[size_t(random.next(int(all.size())))];
    GameUtility::Require(Manager::DataManager::BagAsset(), "背包").AddDrop(std::make_shared<Data::EquipData>(picked->name, item.level));
    dropItems.emplace_back(picked->name, item.type, item.level);
}

} // namespace Config

ENGINE_REGISTER_TYPE_AS(Config::DropGroupAsset, "DropGroupAsset")
