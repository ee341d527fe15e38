/*
 * Tests the path from a changed value to its save file and back. Value setters compare, clamp,
 * raise an event and write the file; Load reads a single asset, and LoadAll goes through the
 * manager's list and copes with missing or damaged files. The tests share live assets from
 * DataManager and the fixture's save folder, so many checks look at memory and disk together.
 * Setters save by themselves, which is why hardly any test asks for a save.
 */
#include <unistd.h>

#include "Engine/Core/GameObject.h"
#include "Script/Data/DataAsset.h"
#include "Script/Data/SaveManager.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using Manager::DataManager;
using Manager::SaveManager;

namespace {

// A function rather than a global, so the asset is looked up inside the running test, after the
// fixture's set-up.
Data::HpAsset* Hp() { return DataManager::Get<Data::HpAsset>("生命", "Data/"); }

} // namespace

class ValueAssetTest : public GameDataTest {};

// The fixture's gold is already 100, so the first call must return before both the event and the
// write. No file exists yet, which makes its absence proof that nothing was saved; 250 then does
// both.
TEST_F(ValueAssetTest, EqualValueWritesAndRaisesNothing) {
    Data::Soul货币Asset* gold = DataManager::goldData();
    int raised = 0;
    gold->OnValueChanged.Add([&](const int&) { ++raised; });
    gold->value(100);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Exists(SaveFile("钱币")));
    gold->value(250);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Read(SaveFile("钱币")), R"({"_value":250})");
}

// Asked for -5 it stores 0 but raises -5; asked for 150 it stores 100 and raises 150. Listeners
// therefore get the requested number and must read value() for the clamped one.
TEST_F(ValueAssetTest, ClampsTheStoreButRaisesTheArgumentAndComparesRaw) {
    Data::HpAsset* hp = Hp();
    std::vector<int> raised;
    hp->OnValueChanged.Add([&](const int& value) { raised.push_back(value); });
    hp->value(-5);
    EXPECT_EQ(hp->value(), 0);
    hp->value(150);
    EXPECT_EQ(hp->value(), 100);
    // Stored 100, asked 150 again: the raw comparison sees a change, so it raises and saves again.
    std::filesystem::remove(SaveFile("生命"));
    // With the file removed beforehand, its return proves a second write and not a leftover from
    // the first.
    hp->value(150);
    EXPECT_EQ(raised, (std::vector<int>{-5, 150, 150}));
    EXPECT_EQ(Read(SaveFile("生命")), R"({"_value":100,"maxHp":100})");
}

class SaveFileTest : public GameDataTest {};

TEST_F(SaveFileTest, DeckBuildIsWrittenAsCompactJsonInDeclarationOrder) {
    Data::BattleCardListAsset* deck = DataManager::BuildCardData();
    // The setter alone triggers the write. Key order and the empty card strings are part of the
    // expected text, so reordering fields in the asset changes the file and fails here.
    deck->currId(1);
    EXPECT_EQ(Read(SaveFile("出战卡组")),
              R"({"sameMax":2,"_currId":1,"EditMode":false,"list":[{"id":0,"max":8,"cardList":["","","","","","","",""]},)"
              R"({"id":1,"max":8,"cardList":["b","b","d","d","突刺","x","","突刺"]}]})");
}

TEST_F(SaveFileTest, ReadingOverwritesPresentKeysOnly) {
    // The second card has no level on purpose, and the deck file below holds a single key. Lists
    // present in the file replace the old list as a whole, while absent keys are left alone.
    Write(SaveFile("卡牌库"), R"({"cardList":[{"id":"突刺","level":3},{"id":"格挡"}]})");
    Write(SaveFile("出战卡组"), R"({"_currId":1})");
    Data::CardLibAsset* lib = DataManager::CardLib();
    Engine::LogCapture log;
    ASSERT_TRUE(SaveManager::Load(*lib));
    // Counts all entries of any level, so this load may log nothing else. The path names the field
    // without an index.
    EXPECT_EQ(log.Entries().size(), 1u) << "the missing keys are told once";
    EXPECT_TRUE(log.Contains("has no cardList[].level", Engine::LogLevel::Warning));
    ASSERT_EQ(lib->cardList.size(), 2u);
    EXPECT_EQ(lib->cardList[0]->id, "突刺");
    EXPECT_EQ(lib->cardList[0]->level, 3);
    EXPECT_EQ(lib->cardList[1]->level, 1) << "a missing key keeps the record's default";
    Data::BattleCardListAsset* deck = DataManager::BuildCardData();
    ASSERT_TRUE(SaveManager::Load(*deck));
    EXPECT_EQ(deck->currId(), 1);
    EXPECT_EQ(deck->list.size(), 2u) << "keys absent from the file keep the shipped values";
}

TEST_F(SaveFileTest, EmptyEquipmentSlotsComeBackAsEmptyItems) {
    Data::EquipListData* bag = DataManager::BagAsset();
    bag->AddDrop(std::make_shared<Data::EquipData>("铁剑", 2));
    EXPECT_EQ(Read(SaveFile("背包")),
              R"({"list":[{"id":"铁剑","level":2},{"id":"","level":1},{"id":"","level":1},{"id":"","level":1}],"type":0,"Max":3})");
    // Leaves a single null pointer in memory, so four real items afterwards can only have come
    // from the file.
    bag->list = {nullptr};
    ASSERT_TRUE(SaveManager::Load(*bag));
    ASSERT_EQ(bag->list.size(), 4u);
    EXPECT_EQ(bag->list[0]->id, "铁剑");
    // The pointer must be set even for an empty slot; emptiness is an item whose IsNull is true,
    // so code that walks the list need not meet null pointers.
    ASSERT_TRUE(bag->list[1]);
    EXPECT_TRUE(bag->list[1]->IsNull());
}

// The fixture has builds 0 and 1, so index 7 points nowhere. Load still succeeds: the index is
// corrected to 0 with a warning and the file is not treated as damaged.
TEST_F(SaveFileTest, OutOfRangeBuildIndexFallsBackToTheFirstBuild) {
    Write(SaveFile("出战卡组"), R"({"_currId":7})");
    Engine::LogCapture log;
    Data::BattleCardListAsset* deck = DataManager::BuildCardData();
    ASSERT_TRUE(SaveManager::Load(*deck));
    EXPECT_EQ(deck->currId(), 0);
    EXPECT_TRUE(log.Contains("deck build 7", Engine::LogLevel::Warning));
}

class LoadAllTest : public GameDataTest {
protected:
    // Stops short of loading, so a test can write its files and start its log capture before it
    // calls LoadAll.
    Engine::Ref<SaveManager> MakeManager() {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("SaveManager");
        Engine::Ref<SaveManager> manager = object->AddComponent<SaveManager>();
        manager->saveDataAsset = DataManager::Get<Data::SaveDataAsset>("存档列表", "Data/");
        return manager;
    }
};

TEST_F(LoadAllTest, MissingFilesKeepShippedValuesWithOneWarningEach) {
    Engine::Ref<SaveManager> manager = MakeManager();
    Engine::LogCapture log;
    manager->LoadAll();
    int warnings = 0;
    // Compares the whole message, so other log entries do not add to the four.
    for (const Engine::LogEntry& entry : log.Entries()) warnings += entry.message == "No SaveFile!";
    EXPECT_EQ(warnings, 4);
    EXPECT_EQ(DataManager::goldData()->value(), 100);
    EXPECT_FALSE(Exists(GameUtility::GameState::savePath())) << "loading creates no folder";
}

TEST_F(LoadAllTest, DamagedFileIsSetAsideAndTheOthersStillLoad) {
    Write(SaveFile("卡牌库"), R"({"cardList":[{"id":"突刺","level":2}]})");
    // sameMax 3 is valid and comes before the broken list. Finding 2 afterwards shows that values
    // read before the error do not reach the live asset.
    Write(SaveFile("出战卡组"), R"({"sameMax":3,"list":"broken"})");
    Write(SaveFile("钱币"), "{\"_value\":12");  // cut short
    Engine::Ref<SaveManager> manager = MakeManager();
    Engine::LogCapture log;
    manager->LoadAll();

    ASSERT_EQ(DataManager::CardLib()->cardList.size(), 1u);
    EXPECT_EQ(DataManager::CardLib()->cardList.front()->id, "突刺");
    EXPECT_EQ(DataManager::BuildCardData()->sameMax, 2) << "a file that reads half way changes nothing";
    EXPECT_EQ(DataManager::BuildCardData()->list.size(), 2u);
    EXPECT_EQ(DataManager::goldData()->value(), 100);
    EXPECT_TRUE(log.Contains("出战卡组.save", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("钱币.save", Engine::LogLevel::Error));
    // Three files were written for a list that gives four warnings when the folder is empty, so
    // one asset is still without a save.
    EXPECT_TRUE(log.Contains("No SaveFile!", Engine::LogLevel::Warning));

    EXPECT_FALSE(Exists(SaveFile("钱币")));
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GameUtility::GameState::savePath())) {
        std::string name = entry.path().filename().string();
        // A match at position 0 means that the name starts with this text, so whatever follows the
        // marker does not matter.
        if (name.rfind("钱币.save.damaged", 0) == 0) {
            ++setAside;
            EXPECT_EQ(Read(entry.path().string()), "{\"_value\":12") << "the damaged bytes are kept";
        }
    }
    EXPECT_EQ(setAside, 1);
    // The next change saves a clean file again.
    DataManager::goldData()->value(5);
    EXPECT_EQ(Read(SaveFile("钱币")), R"({"_value":5})");
}

TEST_F(LoadAllTest, ClearDeletesTheFolderButKeepsLiveValues) {
    DataManager::goldData()->value(777);
    ASSERT_TRUE(Exists(SaveFile("钱币")));
    SaveManager::Clear();
    EXPECT_FALSE(Exists(GameUtility::GameState::savePath()));
    EXPECT_EQ(DataManager::goldData()->value(), 777);
    // Must differ from 777: an equal value is skipped by the setter, and the folder would not come
    // back.
    DataManager::goldData()->value(778);
    EXPECT_TRUE(Exists(SaveFile("钱币"))) << "the next save creates the folder again";
}

// An asset without a name has no file to belong to, so its setter changes memory only. Once it is
// named, the same setter starts to save.
TEST_F(SaveFileTest, AssetsMadeInCodeHaveNoSaveFile) {
    Data::HpAsset health;
    // Set before the value because the setter clamps to this limit.
    health.maxHp = 10;
    health.value(4);
    EXPECT_EQ(health.value(), 4);
    EXPECT_FALSE(Exists(GameUtility::GameState::savePath() + "/.save"));
    health.SetName("生命");
    // 5 and not 4 again, since an unchanged value would write nothing.
    health.value(5);
    EXPECT_TRUE(Exists(SaveFile("生命")));
}
