/*
 * Checks how a start treats a journal that holds the new texts of several save files. Each test
 * starts from old gold and bag files, puts a journal into the save folder, and lets Start load
 * everything. Live assets, file contents and folder entries then tell whether the whole change or
 * none of it took effect. The journal has to be on disk before Start, since LoadAll is what picks
 * it up.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Script/Data/SaveJournal.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/SaveTransaction.h"
#include "Tests/Script/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using Manager::DataManager;
using Manager::SaveManager;

// What a start does with the journal of a change of several files that a stop cut short.
class SaveJournalTest : public GameTest::GameDataTest {
protected:
    // Gold 100 and an empty first slot are the old state; the journals carry 40 and 头盔, so every
    // check can tell which side won.
    void SetUp() override {
        GameDataTest::SetUp();
        Write(SaveFile("钱币"), R"({"_value":100})");
        Write(SaveFile("背包"), BagText(""));
    }
    // The fixture bag with one item in its first slot ("" for none).
    static std::string BagText(const std::string& id) {
        return R"({"list":[{"id":")" + id + R"(","level":1},{"id":"","level":1}],"type":0,"Max":2})";
    }
    // Builds a fresh manager on each call, as a new start would. The asset list must be assigned
    // before LoadAll, which works through it.
    void Start() {
        Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("SaveManager");
        Engine::Ref<SaveManager> manager = holder->AddComponent<SaveManager>();
        manager->saveDataAsset = DataManager::Get<Data::SaveDataAsset>("存档列表", "Data/");
        manager->LoadAll();
    }
    // Each entry carries a file name and that file's complete new text as a JSON string, so
    // applying it needs nothing from the old file.
    static std::string Journal(const std::string& gold, const std::string& bag) {
        return R"({"files":[{"file":"钱币.save","text":")" + Escaped(gold) + R"("},{"file":"背包.save","text":")" +
               Escaped(bag) + R"("}]})";
    }
    // Escapes quotes only, which is enough because the texts used here hold no backslashes or
    // control characters: {"_value":40} becomes {\"_value\":40}.
    static std::string Escaped(const std::string& text) {
        std::string out;
        for (char c : text) out += c == '"' ? std::string("\\\"") : std::string(1, c);
        return out;
    }
    std::string JournalPath() const { return Manager::SaveJournal::Path(); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(GameUtility::GameState::savePath()))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted by their UTF-8 bytes; that puts
        // 背包 (first byte E8) before 钱币 (E9).
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveJournalTest, ACommittedJournalIsAppliedBeforeTheLoadsAndRemoved) {
    Write(JournalPath(), Journal(R"({"_value":40})", BagText("头盔")));
    Engine::LogCapture log;
    Start();
    EXPECT_EQ(DataManager::goldData()->value(), 40);
    EXPECT_EQ(DataManager::BagAsset()->list.front()->id, "头盔");
    EXPECT_EQ(Read(SaveFile("钱币")), R"({"_value":40})");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"背包.save", "钱币.save"}));
    EXPECT_EQ(log.Errors(), 0);
}

// A journal counts as committed only under its final name. This one is complete and readable, yet
// its temporary name alone means that it is not applied, and the start deletes it.
TEST_F(SaveJournalTest, AnUncommittedJournalIsDroppedAndTheOldFilesLoad) {
    // Left by a writer that is gone: the rename that commits never happened.
    Write(JournalPath() + ".tmp.999999999.1", Journal(R"({"_value":40})", BagText("头盔")));
    Start();
    EXPECT_EQ(DataManager::goldData()->value(), 100);
    EXPECT_TRUE(DataManager::BagAsset()->list.front()->IsNull());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"背包.save", "钱币.save"}));
}

TEST_F(SaveJournalTest, AJournalThatCannotBeUsedIsSetAsideAndWritesNothing) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"not JSON", R"({"files":[{"file":"钱币.save")"},
        {"no text", R"({"files":[{"file":"钱币.save"}]})"},
        {"a path out of the folder", R"({"files":[{"file":"../钱币.save","text":"{\"_value\":40}"}]})"},
        {"not a save file", R"({"files":[{"file":"prefs.json","text":"{}"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unusable journal is rewritten for each case, while the good gold file stays from
        // SetUp. Gold must read 100 even in the path case, whose text is a valid save.
        Write(JournalPath(), c.text);
        Engine::LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains("damaged save journal", Engine::LogLevel::Error));
        EXPECT_EQ(DataManager::goldData()->value(), 100);
        EXPECT_FALSE(Exists(JournalPath()));
        // Where the entry with the parent step would have landed: beside the save folder, not in
        // it.
        EXPECT_FALSE(Exists(GameUtility::GameState::savePath() + "/../钱币.save"));
        EXPECT_FALSE(Exists(GameUtility::GameState::savePath() + "/prefs.json"));
        EXPECT_EQ(Read(JournalPath() + ".damaged"), c.text) << "the journal is kept for a look";
        // Frees the name so that the next case's journal can be set aside under the same one.
        fs::remove(JournalPath() + ".damaged");
    }
}

TEST_F(SaveJournalTest, AJournalThatCannotBeAppliedYetIsWhatLoadsAndItBlocksLaterSaves) {
    // The file must go before a directory can take its name. The bag is the journal's second
    // entry, so the gold alone being replaceable is not enough to finish.
    fs::remove(SaveFile("背包"));
    fs::create_directories(SaveFile("背包"));  // a file the journal cannot replace
    Write(JournalPath(), Journal(R"({"_value":40})", BagText("头盔")));
    Start();
    EXPECT_EQ(DataManager::goldData()->value(), 40);
    EXPECT_EQ(DataManager::BagAsset()->list.front()->id, "头盔") << "the committed change is what the game holds";
    // The journal has to outlive the failed attempt, as it is the only complete record of the
    // committed change.
    ASSERT_TRUE(Exists(JournalPath()));

    // A later action cannot be saved past the unfinished change, so memory goes back too.
    {
        // The block ends the transaction before gold is checked, so 40 is the value left after
        // both Commit and the destructor.
        Manager::SaveTransaction action;
        DataManager::goldData()->value(55);
        EXPECT_FALSE(action.Commit());
    }
    EXPECT_EQ(DataManager::goldData()->value(), 40);

    fs::remove(SaveFile("背包"));
    {
        Manager::SaveTransaction action;
        DataManager::goldData()->value(55);
        // With the obstacle gone, Commit first applies the old journal and then its own change. In
        // the reverse order the journal's 40 would overwrite the new 55.
        EXPECT_TRUE(action.Commit());
    }
    EXPECT_FALSE(Exists(JournalPath()));
    EXPECT_EQ(Read(SaveFile("背包")), BagText("头盔")) << "the earlier change was finished first";
    EXPECT_EQ(Read(SaveFile("钱币")), R"({"_value":55})");
}

} // namespace
