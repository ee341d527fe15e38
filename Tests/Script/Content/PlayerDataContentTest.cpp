/*
 * Checks the state a new player begins with and that the shipped campaign can be played through
 * from there. DataManager supplies the player's data and ConfigManager the fixed rules it is
 * compared with. The fixture clears both caches before each test, so changes made by the campaign
 * run don't reach the others. Several checks compare pointers, because two places must share one
 * asset and not merely hold equal values.
 */
#include <map>
#include <set>

#include "Script/Data/BattleCardListAsset.h"
#include "Script/Data/CardLibAsset.h"
#include "Script/Data/EquipListData.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/LevelListData.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/TutorialData.h"
#include "Tests/Script/Content/ContentFixture.h"

using namespace ContentTest;
using Data::TutorialType;
using Manager::ConfigManager;
using Manager::DataManager;

TEST_F(ShippedContent, ANewPlayerOwnsCardsAndAFullDeck) {
    const std::vector<Data::CardInfoPtr>& owned = DataManager::Libs();
    EXPECT_GE(owned.size(), 8u);
    std::set<std::string> ids;
    for (const Data::CardInfoPtr& card : owned) {
        ASSERT_NE(card, nullptr);
        // insert reports false in second when the id is already present, which exposes a
        // duplicate.
        EXPECT_TRUE(ids.insert(card->id).second) << "owned twice: " << card->id;
        EXPECT_FALSE(card->IsNull()) << card->id;
        EXPECT_TRUE(Contains(ConfigManager::Cards(), card->id)) << card->id;
    }

    Data::BattleCardListAsset* builds = DataManager::BuildCardData();
    ASSERT_NE(builds, nullptr);
    // currId is an index into list, so 0 up to size - 1 is valid; an empty list fails one of the
    // two checks.
    ASSERT_GE(builds->currId(), 0);
    ASSERT_LT(builds->currId(), int(builds->list.size()));
    for (const Data::BattleCardCfg& build : builds->list) {
        EXPECT_EQ(build.cardList.size(), 8u);
        EXPECT_EQ(build.max, 8);
    }
    EXPECT_TRUE(DataManager::HasEnoughCards()) << "the first battle needs a full deck";
    std::map<std::string, int> copies;
    for (const std::string& id : builds->Cards()) {
        EXPECT_NE(DataManager::GetCardInfo(id), nullptr) << "the deck holds an unowned card: " << id;
        ++copies[id];
    }
    // Counts each id in the deck against the build's limit: with a sameMax of 2, a third copy
    // would fail.
    for (const auto& [id, count] : copies) EXPECT_LE(count, builds->sameMax) << id;
    EXPECT_EQ(DataManager::BuildCards().size(), 8u);
}

TEST_F(ShippedContent, ANewPlayerHasAnEmptyBagWithRoomAndNothingEquipped) {
    Data::EquipListData* bag = DataManager::BagAsset();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->type, Data::BagType::背包);
    EXPECT_GT(bag->Max, 0);
    // Max may be smaller than the number of slots in the list but not larger, or it would allow
    // items that have no slot.
    EXPECT_LE(bag->Max, int(bag->list.size()));
    EXPECT_EQ(bag->FindFirstEmptyIndex(), 0);
    // A slot counts as empty in two forms, a null pointer or an item whose IsNull is true; the
    // campaign test below counts kept items by the same rule.
    for (const Data::EquipDataPtr& item : bag->list) EXPECT_TRUE(!item || item->IsNull());

    Data::EquipListData* worn = DataManager::EquipListAsset();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->type, Data::BagType::玩家背包);
    EXPECT_GE(worn->list.size(), 5u) << "one slot per body slot";
    EXPECT_TRUE(DataManager::OwenEquips().empty());

    ASSERT_NE(DataManager::goldData(), nullptr);
    EXPECT_GT(DataManager::goldData()->value(), 0);
}

TEST_F(ShippedContent, ANewPlayerStartsInTheTutorialWithNothingCleared) {
    auto* cleared = DataManager::Get<Data::LevelListData>("通关记录", "Data/");
    ASSERT_NE(cleared, nullptr);
    EXPECT_TRUE(cleared->cleared.empty());
    // With nothing cleared, level 0 is open and level 1 is still closed.
    EXPECT_TRUE(cleared->IsUnLock(0));
    EXPECT_FALSE(cleared->IsUnLock(1));

    auto* progress = DataManager::Get<Data::TutorialData>("教程进度", "Data/");
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->IsFinished(TutorialType::义肢防御机制1)) << "the start button leads a new player into the tutorial";
}

TEST_F(ShippedContent, TheSaveListHoldsEveryPlayerDataAsset) {
    auto* saves = ConfigManager::Get<Data::SaveDataAsset>("存档列表", "Config/");
    ASSERT_NE(saves, nullptr);
    std::set<const GameUtility::AssetBase*> listed;
    for (const Engine::Ref<GameUtility::AssetBase>& asset : saves->data) {
        ASSERT_NE(asset.Get(), nullptr);
        // Compares addresses, so the same asset entered twice is caught even under different
        // entries of the list.
        EXPECT_TRUE(listed.insert(asset.Get()).second) << "listed twice: " << asset->Name();
    }
    // Everything under Data/ saves itself, so progress is lost for any asset the list leaves out.
    for (GameUtility::AssetBase* asset : LoadFolder<GameUtility::AssetBase>("Data"))
        EXPECT_TRUE(listed.count(asset)) << asset->ResourcePath();
    // The loop above shows that the loaded Data/ assets are all listed. Equal counts then rule out
    // extra entries from elsewhere, and since AssetPaths counts files, one that failed to load
    // shows up here as well.
    EXPECT_EQ(listed.size(), AssetPaths("Data").size());
}

TEST_F(ShippedContent, CurrenciesAndPricesAreComplete) {
    auto* currencies = ConfigManager::Get<Config::Soul货币ListAsset>("货币列表", "Config/");
    ASSERT_NE(currencies, nullptr);
    // Keys are the numeric values of the currency type. An unknown type makes names.at throw
    // below, which also fails the test.
    const std::map<int, std::string> names{{0, "魂石"}, {1, "钱币"}, {2, "魂魄"}};
    std::set<int> types;
    for (const Config::Soul货币& currency : currencies->list) {
        ASSERT_NE(currency.asset.Get(), nullptr);
        EXPECT_TRUE(types.insert(int(currency.type)).second);
        EXPECT_EQ(currency.asset->Name(), names.at(int(currency.type)));
    }
    // Together with the duplicate check this means each of the three types occurs exactly once, in
    // whatever order.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
    // The gold shown in the menu is the gold that drops and prices change.
    for (const Config::Soul货币& currency : currencies->list)
        if (currency.type == Config::E货币类型::钱币) {
            // Same object, not same amount: two separate assets could start out equal and then
            // drift apart.
            EXPECT_EQ(currency.asset.Get(), DataManager::goldData());
        }

    auto* levelUp = ConfigManager::Get<Config::LevelUpConfig>("卡牌升级配置", "Config/");
    ASSERT_NE(levelUp, nullptr);
    // One price per step: index 0 is for level 1 to 2, index 2 for level 3 to 4.
    ASSERT_EQ(levelUp->cost.size(), 3u) << "cards rise from level 1 to level 4";
    EXPECT_GT(levelUp->cost[0], 0);
    // Strictly rising, so two equal prices in a row fail as well.
    for (size_t i = 1; i < levelUp->cost.size(); ++i) EXPECT_GT(levelUp->cost[i], levelUp->cost[i - 1]);

    const Config::SystemConfig* system = ConfigManager::systemConfig();
    ASSERT_NE(system, nullptr);
    // Both bounds are exclusive: neither 0 nor 1 is accepted.
    EXPECT_GT(system->DragTimeScale, 0.0f);
    EXPECT_LT(system->DragTimeScale, 1.0f);
    EXPECT_GT(system->qteTime, 0.0f);
    EXPECT_TRUE(system->ClientID.empty() && system->ClientToken.empty() && system->ServerURL.empty())
        << "the online settings ship empty";
}

TEST_F(ShippedContent, TutorialStepsChainFromTheFirstToTheLast) {
    const char* names[] = {"义肢防御机制1", "义肢防御机制2", "义肢防御机制3", "义肢防御机制4",
                           "卡牌使用1", "卡牌使用2", "卡牌使用3"};
    auto* progress = DataManager::Get<Data::TutorialData>("教程进度", "Data/");
    ASSERT_NE(progress, nullptr);
    // Steps count from 1 to match the numeric tutorial type, while the array counts from 0, hence
    // the step - 1.
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(names[step - 1]);
        auto* info = Load<Config::TutorialInfo>(std::string("Config/教程/") + names[step - 1]);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(int(info->type), step);
        EXPECT_FALSE(info->text.empty());
        // Step 3 must point to 4, and step 7 to 0.
        EXPECT_EQ(int(info->nextId), step < 7 ? step + 1 : 0) << "a None next step ends the chain";
        // The backward link mirrors the forward one: step 1 requires 0, meaning nothing, and step
        // 5 requires 4.
        EXPECT_EQ(int(info->needFinishTutorial), step - 1);
        // Fresh progress opens the first step only.
        EXPECT_EQ(progress->CheckCanShowTutorial(*info, false), step == 1);
    }
    // Guards against an extra file in the folder that the chain above would never reach.
    EXPECT_EQ(AssetPaths("Config/教程").size(), 7u);
}

// Plays the campaign as a chain: each pass checks that the level is open, applies its drops, then
// records the clear that the next pass relies on. Gold and item totals are followed along the way
// and compared with the player's data.
TEST_F(ShippedContent, ClearingEveryLevelInOrderOwnsEveryCardAndKeepsEveryItem) {
    auto* levels = ConfigManager::Get<Config::LevelListConfig>("关卡列表", "Config/");
    auto* cleared = DataManager::Get<Data::LevelListData>("通关记录", "Data/");
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(cleared, nullptr);
    // Every roll succeeds and a random item is always the first one.
    Config::DropRandom lucky{[] { return 0.0f; }, [](int) { return 0; }};
    int gold = DataManager::goldData()->value();
    int items = 0;
    // Created before the loop so that errors logged while drops are applied are counted.
    Engine::LogCapture log;
    for (int level = 0; level < int(levels->list.size()); ++level) {
        ASSERT_TRUE(cleared->IsUnLock(level)) << level;
        Config::DropGroupAsset* drops = levels->GetDropGroup(level);
        ASSERT_NE(drops, nullptr);
        // Comes before AddClear, so IsCleard still reports the state from before this win and the
        // drops are those of a first clear.
        drops->ApplyDrop(cleared->IsCleard(level), lucky);
        // The comparison adds 1 for each equipment row. As all rolls succeed, one kept item is
        // expected per row.
        for (const Config::DropItem& row : drops->dropItems) items += row.type == Config::DropType::装备;
        // Without this the IsUnLock assertion at the top of the next pass would fail.
        cleared->AddClear(level, 0);
        int now = DataManager::goldData()->value();
        // Compared with the amount after the previous level, so each level has to pay something
        // itself.
        EXPECT_GT(now, gold) << "level " << level << " pays gold";
        gold = now;
    }
    EXPECT_EQ(log.Errors(), 0);
    for (const std::string& card : ConfigManager::Cards()) EXPECT_NE(DataManager::GetCardInfo(card), nullptr) << card;
    // A full bag drops new items silently, so the bag must hold a whole campaign's worth.
    int kept = 0;
    for (const Data::EquipDataPtr& item : DataManager::BagEquips()) kept += item && !item->IsNull();
    // Fewer kept than dropped means the bag ran out of room somewhere along the campaign.
    EXPECT_EQ(kept, items);
    // Nothing here saves explicitly, so the files must have been written by the drops and clears
    // themselves, under the fixture's private save path.
    EXPECT_TRUE(std::filesystem::exists(Manager::SaveManager::PathOf(*DataManager::BagAsset())));
    EXPECT_TRUE(std::filesystem::exists(Manager::SaveManager::PathOf(*cleared)));
}
