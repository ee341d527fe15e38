/*
 * Covers the data a player keeps between sessions: owned cards, deck builds, equipment, cleared
 * levels, tutorial steps, and the drops that feed them. A typical test changes a live asset,
 * counts the events it raises, and reads the save file to learn whether the change was stored.
 * That last part matters because operations differ: some save and raise, some raise without
 * saving, and some do nothing. The deck rule tests also set up a toast scene, since a refused card
 * may be reported there.
 */
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/LevelListData.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/Data/TutorialData.h"
#include "Tests/Script/GameFixture.h"
#include "Tests/Script/UI/ToastSupport.h"

using namespace GameTest;
using Data::EquipData;
using Data::EquipDataPtr;
using Manager::DataManager;

class CardLibraryTest : public GameDataTest {};

TEST_F(CardLibraryTest, AddCardKeepsAnOwnedIdAndSavesANewOne) {
    Data::CardLibAsset* lib = DataManager::CardLib();
    int changed = 0;
    lib->OnListChanged.Add([&] { ++changed; });
    // The id is already owned, so the stored level 1 wins over the offered 3. Like the null card,
    // this raises nothing and saves nothing.
    lib->AddCard(std::make_shared<Data::CardInfo>("b", 3));
    lib->AddCard(nullptr);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(lib->Find("b")->level, 1);
    EXPECT_FALSE(Exists(SaveFile("卡牌库")));
    auto fresh = std::make_shared<Data::CardInfo>("新", 2);
    lib->AddCard(fresh);
    EXPECT_EQ(changed, 1);
    // The library keeps the very object it was given, not a copy.
    EXPECT_EQ(lib->cardList.back(), fresh);
    EXPECT_EQ(Read(SaveFile("卡牌库")),
              R"({"cardList":[{"id":"b","level":1},{"id":"d","level":4},{"id":"突刺","level":2},{"id":"新","level":2}]})");
}

TEST_F(CardLibraryTest, PaidLevelUpIsSavedAndALevelFourCardOnlyRaisesTheList) {
    Data::CardLibAsset* lib = DataManager::CardLib();
    int listChanged = 0, levelChanged = 0;
    lib->OnListChanged.Add([&] { ++listChanged; });
    Data::CardInfoPtr card = lib->Find("突刺");
    // This handler sits on the one card, so its count speaks for the first LevelUp and not for the
    // card already at the top.
    card->OnLevelChanged.Add([&] { ++levelChanged; });
    lib->LevelUp(card);
    EXPECT_EQ(card->level, 3);
    EXPECT_EQ(Read(SaveFile("卡牌库")).find(R"({"id":"突刺","level":3})") != std::string::npos, true);

    // The file from the first level-up is removed so that its absence at the end proves the second
    // call did not save.
    std::filesystem::remove(SaveFile("卡牌库"));
    Data::CardInfoPtr top = lib->Find("d");
    lib->LevelUp(top);
    EXPECT_EQ(top->level, 4);
    // Both calls raise the list event, including the one that left the level at 4.
    EXPECT_EQ(listChanged, 2);
    EXPECT_EQ(levelChanged, 1);
    EXPECT_FALSE(Exists(SaveFile("卡牌库"))) << "nothing changed, nothing to save";
}

TEST_F(CardLibraryTest, EmptyCardsByIdAndLevel) {
    struct Case { const char* id; int level; bool empty; };
    // A card is empty when its id is empty or its level lies outside 1 to 4.
    const Case cases[] = {{"a", 1, false}, {"a", 4, false}, {"a", 0, true}, {"a", 5, true}, {"", 2, true}};
    for (const Case& c : cases) EXPECT_EQ(Data::CardInfo(c.id, c.level).IsNull(), c.empty) << c.id << c.level;
}

class DeckBuildTest : public GameDataTest {};

TEST_F(DeckBuildTest, CurrentBuildIsSavedBeforeItsEventAndAnEqualIdDoesNothing) {
    Data::BattleCardListAsset* deck = DataManager::BuildCardData();
    std::vector<int> raised;
    // The handler reads the file while the event is being raised, so finding the new id in this
    // copy proves that the save came first.
    std::string onDiskAtEvent;
    deck->OnSelectedIdChanged.Add([&](int id) {
        raised.push_back(id);
        onDiskAtEvent = Read(SaveFile("出战卡组"));
    });
    // Build 0 is already current, so this neither raises nor saves.
    deck->currId(0);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(Exists(SaveFile("出战卡组")));
    deck->ChangeBuildId(1);
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_NE(onDiskAtEvent.find(R"("_currId":1)"), std::string::npos);
    EXPECT_EQ(deck->Max(), 8);
    EXPECT_EQ(deck->Count(), 2);
}

TEST_F(DeckBuildTest, RemoveAndEditChangeSlotsWithoutSaving) {
    Data::BattleCardListAsset* deck = DataManager::BuildCardData();
    // The field is set directly because going through currId(1) would write the save file, which
    // the last check expects to be absent.
    deck->_currId = 1;
    int listChanged = 0;
    std::vector<bool> modes;
    deck->ListChanged.Add([&] { ++listChanged; });
    deck->editing.Add([&](bool mode) { modes.push_back(mode); });
    // A null card is ignored, so the single list event counted below comes from the next call.
    deck->RemoveCard(nullptr, 0);
    deck->RemoveCard(DataManager::GetCardInfo("d"), 0);  // the card is not compared with the slot
    deck->Edit(true);
    deck->Edit(true);
    EXPECT_EQ(deck->Cards()[0], "");
    EXPECT_EQ(listChanged, 1);
    // Edit raises on every call, even when the mode stays the same.
    EXPECT_EQ(modes, (std::vector<bool>{true, true}));
    // The build has slots 0 to 7, so 8 is the first index outside.
    EXPECT_THROW(deck->RemoveCard(DataManager::GetCardInfo("d"), 8), std::out_of_range);
    EXPECT_FALSE(Exists(SaveFile("出战卡组")));
}

class EquipmentTest : public GameDataTest {
protected:
    // Makes a new object on every call, so two items with the same id and level can still be told
    // apart by pointer.
    EquipDataPtr Item(const char* id, int level = 1) { return std::make_shared<EquipData>(id, level); }
};

TEST_F(EquipmentTest, DropsFillTheFirstEmptySlotWithinMaxAndReportWhetherStored) {
    Data::EquipListData* bag = DataManager::BagAsset();
    bag->list[1] = Item("", 1);  // an empty item counts as an empty slot
    bag->list[0] = Item("头盔");
    EXPECT_EQ(bag->FindFirstEmptyIndex(), 1);
    // With slot 0 taken, the two items go to slots 1 and 2. Max is 3, so the bag is now full
    // although a fourth slot exists.
    EXPECT_TRUE(bag->AddDrop(Item("铁剑")));
    EXPECT_TRUE(bag->ToBag(Item("护腿")));
    EXPECT_EQ(bag->FindFirstEmptyIndex(), -1) << "slot 3 lies beyond Max";
    EXPECT_FALSE(bag->AddDrop(Item("铁剑")));
    EXPECT_TRUE(Data::EquipListData::IsEmptySlot(bag->list[3]));
    // Max larger than the list: only the slots that exist are searched.
    bag->Max = 10;
    EXPECT_EQ(bag->FindFirstEmptyIndex(), 3);
    // The search ends at the smaller of Max and the list size: with three filled slots and a Max
    // of 10 there is nothing left to look at.
    bag->list.resize(3);
    EXPECT_EQ(bag->FindFirstEmptyIndex(), -1);
    EXPECT_FALSE(DataManager::EquipListAsset()->AddDrop(Item("铁剑"))) << "the equipped list takes no drops";
}

TEST_F(EquipmentTest, EquipIntoFreeAndOccupiedSlotsMovesTheSameObjects) {
    Data::EquipListData* bag = DataManager::BagAsset();
    Data::EquipListData* worn = DataManager::EquipListAsset();
    // Added in this order below, the items take bag slots 0, 1 and 2.
    EquipDataPtr sword = Item("铁剑", 2), helmet = Item("头盔"), sword2 = Item("铁剑", 4);
    bag->AddDrop(sword);
    bag->AddDrop(helmet);
    bag->AddDrop(sword2);

    // Free body slot: the item moves by identity.
    EXPECT_EQ(worn->FindSlotData(helmet), nullptr);
    // Moving to a free body slot takes two calls, one for each list. Index 1 is the helmet's fixed
    // place in the worn list, while in the bag it is just where the item happened to land.
    worn->ToEquip(helmet);
    bag->Remove(helmet);
    EXPECT_EQ(worn->list[1], helmet);
    EXPECT_EQ(bag->list[1], nullptr);

    worn->ToEquip(sword);
    bag->Remove(sword);
    // Occupied body slot: the walk passes the absent slots and the two items trade places.
    int bagChanged = 0, wornChanged = 0;
    // The counters are attached after the earlier moves, so they see the exchange alone.
    bag->ListChanged.Add([&] { ++bagChanged; });
    worn->ListChanged.Add([&] { ++wornChanged; });
    EquipDataPtr current = worn->FindSlotData(sword2);
    ASSERT_EQ(current, sword);
    // The exchange is a single call that handles both lists: each item takes the other's slot, and
    // each list raises once.
    DataManager::BagChange(sword2, current);
    EXPECT_EQ(worn->list[0], sword2);
    EXPECT_EQ(bag->list[2], sword);
    EXPECT_EQ(bagChanged, 1);
    EXPECT_EQ(wornChanged, 1);

    // Not in the list: nothing changes, nothing is raised.
    worn->Change(Item("铁剑"), Item("铁剑"));
    bag->Remove(Item("头盔"));
    // The worn list does hold a 铁剑 at this point, but a shared id alone does not make a new item
    // match it.
    EXPECT_EQ(wornChanged, 1);
    EXPECT_EQ(bagChanged, 1);
    // The exchange also saved the worn list, which now holds the level 4 sword.
    EXPECT_NE(Read(SaveFile("装备列表")).find(R"({"id":"铁剑","level":4})"), std::string::npos);
}

TEST_F(EquipmentTest, LevelUpAlwaysSavesAndRaisesButStopsAtFour) {
    Data::EquipListData* bag = DataManager::BagAsset();
    EquipDataPtr item = Item("铁剑", 4);
    bag->list[0] = item;
    int changed = 0, levelled = 0;
    bag->ListChanged.Add([&] { ++changed; });
    item->LevelChanged.Add([&](EquipData&) { ++levelled; });
    // Unlike the card library, the bag saves here even though the level could not rise. The item
    // itself stays silent because its level did not change.
    bag->LevelUp(item);
    EXPECT_EQ(item->level, 4);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(levelled, 0);
    EXPECT_TRUE(Exists(SaveFile("背包")));
}

TEST_F(EquipmentTest, PropertyLinesAndSlotText) {
    struct Case { const char* id; int level; std::vector<std::string> lines; const char* slotText; };
    // The level picks the ratio and the rank name, so an id the content does not know still gets a
    // rank but has no lines and no slot name.
    const Case cases[] = {
        // ratio 1.5: 5 -> 7.5 -> 8, 3 -> 4.5 -> 4, 2 -> 3 (ties to even); the "怪物" bonus gives no line
        {"铁剑", 2, {"气血 8", "气血 4", "架势 3"}, "武器·精良"},
        {"护腿", 4, {"气血 240"}, "足·传奇"},
        {"头盔", 1, {}, "头·普通"},
        {"无此装备", 3, {}, "·稀有"},
    };
    for (const Case& c : cases) {
        EquipData item(c.id, c.level);
        EXPECT_EQ(item.FormatPropList(), c.lines) << c.id;
        EXPECT_EQ(item.GetLevelAndSlotText(), c.slotText) << c.id;
    }
    std::vector<Battle::ChaProperty> props = EquipData("铁剑", 2).prop();
    ASSERT_EQ(props.size(), 3u);
    // The returned properties are already scaled and rounded: 5 at ratio 1.5 gives 8.
    EXPECT_EQ(props[0].hp, 8);
}

class ProgressTest : public GameDataTest {};

TEST_F(ProgressTest, ClearedLevelsAndUnlocks) {
    // A local asset is used here instead of the manager's. The name set on it decides which save
    // file it writes.
    Data::LevelListData levels;
    levels.SetName("通关记录");
    // A negative level is not recorded and causes no save.
    levels.AddClear(-1, 0);
    EXPECT_TRUE(levels.cleared.empty());
    EXPECT_FALSE(Exists(SaveFile("通关记录")));
    // Four calls give three entries, because the repeated level 1 is recorded once.
    for (int level : {0, 1, 1, 5}) levels.AddClear(level, 0);
    EXPECT_EQ(levels.cleared.size(), 3u);
    EXPECT_EQ(Read(SaveFile("通关记录")), R"({"cleared":[{"index":0,"time":0.0},{"index":1,"time":0.0},{"index":5,"time":0.0}]})");
    struct Case { int level; bool open; };
    // Levels 0, 1 and 5 are cleared. Level 2 is open since 0 and 1 are done, while 6 stays closed
    // because 2 to 4 are still missing.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}, Case{6, false}})
        EXPECT_EQ(levels.IsUnLock(c.level), c.open) << c.level;
    levels.cleared = {{0, 0}, {1, 0}, {2, 0}};
    EXPECT_TRUE(levels.IsUnLock(3));
    // A level without a record gives a default entry with index 0, so the index alone does not
    // tell it from the record of level 0.
    EXPECT_EQ(levels.GetData(9).index, 0);
    EXPECT_FALSE(levels.FormatTime(0).has_value());
}

TEST_F(ProgressTest, TutorialStepsAndTheirPrerequisites) {
    using Data::TutorialType;
    Data::TutorialData progress;
    progress.SetName("教程进度");
    // None counts as finished without being recorded, and finishing it writes nothing.
    EXPECT_TRUE(progress.IsFinished(TutorialType::None));
    progress.Finish(TutorialType::None);
    EXPECT_FALSE(Exists(SaveFile("教程进度")));
    progress.Finish(TutorialType::义肢防御机制1);
    // Finishing a step twice stores it once. Steps are saved by their enum number.
    progress.Finish(TutorialType::义肢防御机制1);
    EXPECT_EQ(Read(SaveFile("教程进度")), R"({"list":[1]})");

    Config::TutorialInfo info;
    struct Case { TutorialType type, need; bool force, can; };
    // Step 1 is the one finished step here. Forcing overrides the check for a step already
    // finished, but neither a missing prerequisite nor None.
    const Case cases[] = {
        {TutorialType::None, TutorialType::None, true, false},
        {TutorialType::义肢防御机制1, TutorialType::None, false, false},  // already finished
        {TutorialType::义肢防御机制1, TutorialType::None, true, true},
        {TutorialType::义肢防御机制2, TutorialType::None, false, true},
        {TutorialType::义肢防御机制2, TutorialType::义肢防御机制1, false, true},
        {TutorialType::义肢防御机制3, TutorialType::义肢防御机制2, true, false},  // prerequisite unfinished, even forced
        {TutorialType::义肢防御机制1, TutorialType::None, false, false},
    };
    for (const Case& c : cases) {
        info.type = c.type;
        info.needFinishTutorial = c.need;
        EXPECT_EQ(progress.CheckCanShowTutorial(info, c.force), c.can) << int(c.type) << " " << int(c.need) << c.force;
    }
}

class DropTest : public GameDataTest {
protected:
    // Draws come from the list in order; the equipment pick always takes the given index.
    Config::DropRandom Scripted(std::vector<float> draws, int pick = 0) {
        // The list is held by a shared pointer so that copies of the callable draw from one
        // sequence. A test must supply a draw for each row that is rolled, because front() needs a
        // non-empty list.
        auto queue = std::make_shared<std::vector<float>>(std::move(draws));
        return {[queue] {
                    float value = queue->front();
                    queue->erase(queue->begin());
                    return value;
                },
                [pick](int) { return pick; }};
    }
    Config::LevelListConfig* Levels() { return Manager::ConfigManager::Get<Config::LevelListConfig>("关卡列表", "Config/"); }
};

TEST_F(DropTest, FirstWinRollsEveryRowAndADrawEqualToTheRatioDrops) {
    Config::DropGroupAsset* group = Levels()->GetDropGroup(0);
    ASSERT_NE(group, nullptr);
    // Five rows take five draws in row order. The pick of 1 makes the "All" row choose the second
    // item in folder order.
    group->ApplyDrop(false, Scripted({0.5f, 1.0f, 1.0f, 0.3f, 0.9f}, 1));
    std::vector<std::string> ids;
    for (const Config::DropItem& item : Levels()->GetDropItems(0)) ids.push_back(item.id);
    // "All" lists the equipment it picked (folder order: 头盔, 护腿, 铁剑).
    EXPECT_EQ(ids, (std::vector<std::string>{"新卡", "头盔", "", "护腿", "魂"}));
    EXPECT_EQ(DataManager::GetCardInfo("新卡")->level, 2);
    // The drop of 150 is added to the 100 already there, and the new total is saved at once.
    EXPECT_EQ(DataManager::goldData()->value(), 250);
    EXPECT_EQ(Read(SaveFile("钱币")), R"({"_value":250})");
    EXPECT_EQ(DataManager::BagEquips()[0]->id, "头盔");
    EXPECT_EQ(DataManager::BagEquips()[1]->id, "护腿");
    EXPECT_EQ(DataManager::BagEquips()[1]->level, 3);
    // The three getters sort the same result by kind. The 魂 row is listed among the items but
    // appears in none of them.
    EXPECT_EQ(Levels()->GetDropCards(0), std::vector<std::string>{"新卡"});
    std::vector<EquipDataPtr> equips = Levels()->GetDropEquips(0);
    ASSERT_EQ(equips.size(), 2u);
    EXPECT_EQ(equips[1]->id, "护腿");
    EXPECT_EQ(Levels()->GetDropGolds(0), std::vector<int>{150});
    EXPECT_TRUE(Levels()->HasDrop(0));
}

TEST_F(DropTest, AClearedLevelRollsOnlyRepeatingRowsAndAMissedDrawSkips) {
    Config::DropGroupAsset* group = Levels()->GetDropGroup(0);
    // Rows that do not repeat use up no draw, so two values cover this call. The pick defaults to
    // 0, which makes the "All" row give the 头盔.
    group->ApplyDrop(true, Scripted({0.2f, 1.0f}));
    ASSERT_EQ(group->dropItems.size(), 2u);
    EXPECT_EQ(group->dropItems[0].type, Config::DropType::钱币);
    EXPECT_EQ(group->dropItems[1].id, "头盔");
    EXPECT_EQ(DataManager::GetCardInfo("新卡"), nullptr);
    EXPECT_EQ(DataManager::goldData()->value(), 250);
    EXPECT_EQ(DataManager::BagEquips()[0]->id, "头盔");
    group->items[2].ratio = 0.5f;
    // Row 2 is the gold row: 0.51 lies above its new ratio of 0.5, so it is skipped, while 0.0
    // lets the next row drop.
    group->ApplyDrop(true, Scripted({0.51f, 0.0f}));
    ASSERT_EQ(group->dropItems.size(), 1u);
    EXPECT_EQ(group->dropItems[0].id, "头盔") << "the earlier result was emptied first";
}

TEST_F(DropTest, FullBagStillListsTheDropAndOutOfRangeLevelsGiveEmptyValues) {
    Data::EquipListData* bag = DataManager::BagAsset();
    // Three items fill the bag up to Max, leaving slot 3 empty but out of reach.
    for (int i = 0; i < 3; ++i) bag->list[size_t(i)] = std::make_shared<EquipData>("铁剑", 1);
    Config::DropGroupAsset* group = Levels()->GetDropGroup(0);
    group->items = {Config::DropItem("头盔", Config::DropType::装备, 1)};
    group->ApplyDrop(false, Scripted({0.0f}));
    // The result lists what was rolled, not what the bag accepted, so the refused item still
    // appears.
    EXPECT_EQ(Levels()->GetDropEquips(0).size(), 1u);
    EXPECT_TRUE(Data::EquipListData::IsEmptySlot(bag->list[3]));

    Config::LevelListConfig* levels = Levels();
    // -1 and 2 lie outside the list, while 1 is an existing level without a drop group. All three
    // give the same empty answers.
    for (int level : {-1, 1, 2}) {
        EXPECT_TRUE(levels->GetDropItems(level).empty()) << level;
        EXPECT_TRUE(levels->GetDropCards(level).empty()) << level;
        EXPECT_TRUE(levels->GetDropEquips(level).empty()) << level;
        EXPECT_EQ(levels->GetDropGroup(level), nullptr) << level;
    }
    EXPECT_EQ(levels->GetCfg(2), nullptr);
    EXPECT_EQ(levels->GetCfg(1)->title, "第二关");
    EXPECT_FALSE(levels->HasDrop(1)) << "a level without a drop group has none";
    // For a level that does not exist HasDrop throws, whereas the other getters give empty values,
    // so a caller has to check the range first.
    EXPECT_THROW(levels->HasDrop(2), std::out_of_range);
    ASSERT_EQ(levels->GetActors(0).size(), 1u);
    EXPECT_TRUE(levels->GetActors(0)[0]->Is主角());
    EXPECT_EQ(levels->GetActors(0)[0]->prop.hp, 100);
    EXPECT_TRUE(levels->GetEnemys(5).empty());
    EXPECT_EQ(levels->GetEnvPath(-1), "");
}

TEST(ConfigDefaults, NewAssetsCarryTheConstructorDefaults) {
    // The objects are built directly and not loaded, so the values come from their constructors
    // alone.
    Config::MonsterAsset monster;
    EXPECT_FLOAT_EQ(monster.scale, 1);
    EXPECT_EQ(monster.InitPower, 5);
    EXPECT_FLOAT_EQ(monster.ReliveTime, 8);
    EXPECT_FLOAT_EQ(monster.blockDamageRatio, 0.7f);
    EXPECT_EQ(monster.autoRecovery, 1);
    EXPECT_EQ(monster.pauseRecoveryTime, 2);
    EXPECT_FLOAT_EQ(monster.changeRatio, -1);
    Config::SystemConfig system;
    EXPECT_FLOAT_EQ(system.DragTimeScale, 0.2f);
    EXPECT_FLOAT_EQ(system.qteTime, 2);
    EXPECT_TRUE(system.ClientID.empty() && system.ClientToken.empty() && system.ServerURL.empty());
    Data::BattleCardCfg build;
    EXPECT_EQ(build.max, 8);
    // A new build already has as many empty slots as its max of 8, so slots can be assigned by
    // index straight away.
    EXPECT_EQ(build.cardList, std::vector<std::string>(8));
}

class DeckRuleTest : public GameDataTest {
protected:
    // The toast scene is ready before any card is added, because a refusal may be reported there.
    // The build is selected through the field so that no save file appears, and the change counter
    // is attached last.
    void SetUp() override {
        GameDataTest::SetUp();
        Engine::TweenManager::Reset();
        _scene = std::make_unique<ToastScene>();
        _deck = DataManager::BuildCardData();
        _deck->_currId = 1;  // b, b, d, d, 突刺, x (unowned), "", 突刺
        _deck->ListChanged.Add([this] { ++_changed; });
    }
    // Undone in reverse: the scene goes first, then the tweens, then the game data.
    void TearDown() override {
        _scene.reset();
        Engine::TweenManager::Reset();
        GameDataTest::TearDown();
    }
    // Collects the texts of the toasts now in the manager's list, in that order.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& toast : _scene->manager->ToastList) texts.push_back(toast->text->text);
        return texts;
    }
    std::unique_ptr<ToastScene> _scene;
    Data::BattleCardListAsset* _deck = nullptr;
    int _changed = 0;
};

TEST_F(DeckRuleTest, CopyLimitIsToldBeforeTheFullCheck) {
    // Two copies of b reach the limit of two. The refusal is told by a toast and leaves the slots
    // alone, so no event follows.
    _deck->AddCard(DataManager::GetCardInfo("b"));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"本卡牌已达上阵数量上限"});
    EXPECT_EQ(_changed, 0);
    EXPECT_EQ(_deck->GetCardCount("b"), 2);
    _deck->AddCard(nullptr);
    EXPECT_EQ(_changed, 0);
}

TEST_F(DeckRuleTest, UnownedIdsCountAsFreeSlotsButStillAsCopies) {
    // This card object is not put into the library, so x stays unowned even though a card for it
    // is passed in.
    auto x = std::make_shared<Data::CardInfo>("x", 1);
    // The single x in slot 5 is enough to reach a limit of 1.
    _deck->sameMax = 1;
    _deck->AddCard(x);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"本卡牌已达上阵数量上限"}) << "the unowned x already counts";
    _deck->sameMax = 2;
    Data::CardInfoPtr fresh = std::make_shared<Data::CardInfo>("新", 1);
    _deck->AddCard(fresh);
    EXPECT_EQ(_deck->Cards()[5], "新") << "the unowned slot is the first free one and is overwritten";
    EXPECT_EQ(_changed, 1);
    // Still unowned, so its own slot is the first free one again.
    _deck->AddCard(fresh);
    // The second add overwrote the first in slot 5, so there is still one copy and slot 6 is
    // untouched. The event is raised all the same.
    EXPECT_EQ(_deck->GetCardCount("新"), 1);
    EXPECT_EQ(_deck->Cards()[6], "");
    EXPECT_EQ(_changed, 2);
    EXPECT_FALSE(_deck->HasEnoughCards());
    EXPECT_FALSE(Exists(SaveFile("出战卡组"))) << "slot changes are saved by the deck editor";
}

TEST_F(DeckRuleTest, FullBuildRefusesSilently) {
    // Owning x turns slot 5 from free into used. Writing d straight into slot 6 below then fills
    // the last gap without passing the copy limit.
    DataManager::CardLib()->AddCard(std::make_shared<Data::CardInfo>("x", 1));
    _deck->Current().cardList[6] = "d";
    DataManager::CardLib()->AddCard(std::make_shared<Data::CardInfo>("e", 1));
    // e is owned and not yet in the build, so the copy limit cannot be the reason for the refusal.
    // The full build turns it away with no toast and no event.
    _deck->AddCard(DataManager::GetCardInfo("e"));
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(_changed, 0);
    EXPECT_EQ(_deck->GetCardCount("e"), 0);
}
