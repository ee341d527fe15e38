/*
 * Runs one parameterised test over a table of save files, some spoilt, some merely unusual. For
 * each row the fixture saves good progress, records the shipped values from an empty folder,
 * replaces a single file, then restores the game, plays a battle and restores once more. The row's
 * flags choose between three outcomes: the file is set aside, it loads with an unknown entry held
 * back, or it loads as it stands. The steps share one data folder and the save manager's live
 * assets, so both baselines must be taken before the file is replaced.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Resources/Resources.h"
#include "Script/Headless/BattleRun.h"
#include "Script/Headless/GameReset.h"
#include "Script/Core/GameState.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/LevelListData.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/SaveReport.h"

namespace {

namespace fs = std::filesystem;

// One save file spoilt in one way; a huge amount is no damage but must survive the next win, and an
// entry the content does not know (kept) must survive every save unchanged.
struct DamageCase {
    const char* label;
    const char* asset;
    // Text writes content as the file; Unreadable does the same and then drops all permission
    // bits. Fifo and Directory put something that is not a regular file at the path and ignore
    // content.
    enum class Kind { Text, Fifo, Directory, Unreadable } kind = Kind::Text;
    std::string content;
    // True expects the file to be moved aside and shipped values used. False with an empty kept
    // expects the content to load exactly; false with kept set expects a load with one warning.
    bool damage = true;
    // Raw JSON looked for in the file after the battle. It may include neighbouring text to pin
    // the position: a fragment that begins with the list's opening bracket also proves that the
    // entry stayed in the first slot.
    std::string kept = {};
    // The bare id, expected in the warning and the player's notice but not in the live asset's
    // text.
    std::string keptName = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the label when a row fails;
// without it the struct would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.label; }

// The separator goes in front of every entry but the first, so "x" three times gives x,x,x with no
// trailing comma, and a count of 0 gives an empty string.
std::string Repeated(const std::string& entry, int count, const std::string& separator = ",") {
    std::string joined;
    for (int i = 0; i < count; ++i) joined += (i ? separator : "") + entry;
    return joined;
}

// An empty slot is an item with an empty id, not a missing element, so lists built from it keep
// their full length.
const std::string EmptyItem = R"({"id":"","level":1})";
// The seven distinct cards that FirstBuild uses, without the enclosing brackets. A library row
// adds its one odd entry to these, so the deck's cards are all still owned and only that entry can
// be the reason for the result.
const std::string FullLibrary = R"({"id":"劈砍","level":1},{"id":"三连斩","level":1},{"id":"苦无","level":1},)"
                                R"({"id":"招架","level":1},{"id":"格挡","level":1},{"id":"紧急包扎","level":1},{"id":"坚毅","level":1})";
// Eight cards for a max of 8, with 劈砍 twice, which is just what sameMax 2 in Deck permits. One
// more card, or a third 劈砍, crosses exactly one limit.
const std::string FirstBuild = R"({"id":0,"max":8,"cardList":["劈砍","劈砍","三连斩","苦无","招架","格挡","紧急包扎","坚毅"]})";
std::string Deck(const std::string& builds) { return R"({"sameMax":2,"_currId":0,"EditMode":false,"list":[)" + builds + "]}"; }
// The comma after slots is unconditional, so slots must not be empty and count must be at least 1
// for valid JSON. One slot plus 19 empty ones makes the 20 that Max states.
std::string Bag(const std::string& slots, int count) {
    return R"({"list":[)" + slots + "," + Repeated(EmptyItem, count) + R"(],"type":0,"Max":20})";
}
// Unlike Bag this adds no padding: callers pass all five entries themselves. The tail closes the
// list and can be replaced to spoil type or Max while the entries stay good.
std::string Worn(const std::string& slots, const std::string& tail = R"(],"type":1,"Max":5})") { return R"({"list":[)" + slots + tail; }

// Must stay below the strings above: they are initialised at run time in order of definition, and
// the rows copy them. Some limits in numbers: 1e39 is beyond a 32-bit float (about 3.4e38),
// 4294967296 is 2^32 and would be cut to 0, and the largest 64-bit value would be cut to -1.
// HugeGold lies 7 below INT_MAX, so a larger drop would overflow a plain addition.
const DamageCase Cases[] = {
    {"Truncated", "卡牌库", DamageCase::Kind::Text, R"({"cardList":[{"id":"劈砍","lev)", true},
    {"WrongType", "出战卡组", DamageCase::Kind::Text, R"({"sameMax":"2"})", true},
    {"EmptyDeckList", "出战卡组", DamageCase::Kind::Text, R"({"sameMax":2,"_currId":0,"EditMode":false,"list":[]})", true},
    {"NullDeckList", "出战卡组", DamageCase::Kind::Text, R"({"list":null})", true},
    {"UnknownTopKey", "通关记录", DamageCase::Kind::Text, R"({"cleqred":[{"index":0,"time":0.0}]})", true},
    {"UnknownNestedKey", "背包", DamageCase::Kind::Text, R"({"list":[{"id":"斗笠","levle":1}],"type":0,"Max":3})", true},
    {"UnknownValueKey", "钱币", DamageCase::Kind::Text, R"({"_valug":620})", true},
    {"FloatOutOfRange", "通关记录", DamageCase::Kind::Text, R"({"cleared":[{"index":0,"time":1e39}]})", true},
    {"IntOutOfRange", "魂石", DamageCase::Kind::Text, R"({"_value":99999999999})", true},
    {"HugeGold", "钱币", DamageCase::Kind::Text, R"({"_value":2147483640})", false},
    {"Fifo", "装备列表", DamageCase::Kind::Fifo, "", true},
    {"Directory", "教程进度", DamageCase::Kind::Directory, "", true},
    {"Unreadable", "魂魄", DamageCase::Kind::Unreadable, R"({"_value":3})", true},
    // Keys twice and null lists: the parser would keep the last key, the reader an empty list.
    {"DuplicateKey", "通关记录", DamageCase::Kind::Text, R"({"cleared":[{"index":0,"time":0},{"index":1,"time":0}],"cleared":null})", true},
    {"DuplicateNestedKey", "卡牌库", DamageCase::Kind::Text, R"({"cardList":[{"id":"劈砍","level":1,"level":4}]})", true},
    {"NullLibrary", "卡牌库", DamageCase::Kind::Text, R"({"cardList":null})", true},
    {"NullBag", "背包", DamageCase::Kind::Text, R"({"list":null,"type":0,"Max":20})", true},
    {"NullClears", "通关记录", DamageCase::Kind::Text, R"({"cleared":null})", true},
    // Enumerations beyond 32 bits would wrap into another member.
    {"ListKindBeyond32Bits", "装备列表", DamageCase::Kind::Text, Worn(Repeated(EmptyItem, 5), R"(],"type":4294967296,"Max":5})"), true},
    {"TutorialStepBeyond32Bits", "教程进度", DamageCase::Kind::Text, R"({"list":[9223372036854775807]})", true},
    // Values the rules never produce.
    {"CardLevelBeyondTable", "卡牌库", DamageCase::Kind::Text, R"({"cardList":[)" + FullLibrary + R"(,{"id":"佯攻","level":99}]})", true},
    {"CardLevelZero", "卡牌库", DamageCase::Kind::Text, R"({"cardList":[)" + FullLibrary + R"(,{"id":"佯攻","level":0}]})", true},
    {"CardTwice", "卡牌库", DamageCase::Kind::Text, R"({"cardList":[)" + FullLibrary + R"(,{"id":"劈砍","level":3}]})", true},
    {"EquipLevelNegative", "背包", DamageCase::Kind::Text, Bag(R"({"id":"斗笠","level":-3})", 19), true},
    {"EquipLevelBeyondTable", "装备列表", DamageCase::Kind::Text, Worn(EmptyItem + R"(,{"id":"斗笠","level":99},)" + Repeated(EmptyItem, 3)), true},
    {"NegativeGold", "钱币", DamageCase::Kind::Text, R"({"_value":-5})", true},
    {"NegativeSouls", "魂魄", DamageCase::Kind::Text, R"({"_value":-1})", true},
    {"ClearBeyondLevelList", "通关记录", DamageCase::Kind::Text, R"({"cleared":[{"index":0,"time":0},{"index":50,"time":0}]})", true},
    {"ClearTwice", "通关记录", DamageCase::Kind::Text, R"({"cleared":[{"index":0,"time":0},{"index":0,"time":0}]})", true},
    {"TutorialStepNone", "教程进度", DamageCase::Kind::Text, R"({"list":[1,0]})", true},
    {"WornListBeyondMax", "装备列表", DamageCase::Kind::Text, Worn(Repeated(R"({"id":"斗笠","level":1})", 1000)), true},
    {"WornInAnotherSlot", "装备列表", DamageCase::Kind::Text, Worn(R"({"id":"斗笠","level":1},)" + Repeated(EmptyItem, 4)), true},
    {"BagKindOfWornList", "背包", DamageCase::Kind::Text, R"({"list":[)" + Repeated(EmptyItem, 20) + R"(],"type":1,"Max":20})", true},
    {"BagMaxBeyondContent", "背包", DamageCase::Kind::Text, R"({"list":[)" + Repeated(EmptyItem, 20) + R"(],"type":0,"Max":21})", true},
    {"DeckBuildBeyondMax", "出战卡组", DamageCase::Kind::Text,
     Deck(R"({"id":0,"max":8,"cardList":["劈砍","劈砍","三连斩","苦无","招架","格挡","紧急包扎","坚毅","佯攻"]})"), true},
    {"DeckCardBeyondSameMax", "出战卡组", DamageCase::Kind::Text,
     Deck(R"({"id":0,"max":8,"cardList":["劈砍","劈砍","劈砍","苦无","招架","格挡","紧急包扎","坚毅"]})"), true},
    {"MoreBuildsThanContent", "出战卡组", DamageCase::Kind::Text, Deck(Repeated(FirstBuild, 4)), true},
    // Ids this version does not know: kept, unchanged, for a later one.
    {"UnknownCardInLibrary", "卡牌库", DamageCase::Kind::Text, R"({"cardList":[{"id":"丩连斩","level":2},)" + FullLibrary + "]}", false,
     R"({"id":"丩连斩","level":2})", "丩连斩"},
    {"UnknownCardInOtherBuild", "出战卡组", DamageCase::Kind::Text,
     Deck(FirstBuild + R"(,{"id":1,"max":8,"cardList":["","丩连斩","","","","","",""]})"), false, R"(["","丩连斩",)", "丩连斩"},
    {"UnknownEquipInBag", "背包", DamageCase::Kind::Text, Bag(R"({"id":"未来斗笠","level":3})", 19), false,
     R"({"list":[{"id":"未来斗笠","level":3},)", "未来斗笠"},
    {"UnknownEquipWorn", "装备列表", DamageCase::Kind::Text, Worn(EmptyItem + R"(,{"id":"未来斗笠","level":2},)" + Repeated(EmptyItem, 3)),
     false, R"(,{"id":"未来斗笠","level":2},)", "未来斗笠"},
    {"UnknownTutorialStep", "教程进度", DamageCase::Kind::Text, R"({"list":[1,2,99,3,4]})", false, "99", "99"},
    {"FolderStepInCardId", "卡牌库", DamageCase::Kind::Text, R"({"cardList":[{"id":"../SKill/劈砍","level":1},)" + FullLibrary + "]}",
     false, R"({"id":"../SKill/劈砍","level":1})", "../SKill/劈砍"},
};

// Binary mode keeps the bytes exact for comparison. A file that is missing or cannot be opened
// gives an empty string rather than an error, so comparisons with non-empty content also prove
// that the file is there.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the bytes can be read by the next
// line. It creates no folders; the parent must exist.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A data folder holding a save of every listed asset with progress beyond the shipped values, then
// one of them spoilt; the game restores it, plays a battle and starts again.
class SaveDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        // Process id and label together keep rows that run in parallel processes out of each
        // other's folder. Since process ids are reused, leftovers under the same name are deleted
        // first.
        _folder = fs::temp_directory_path() / ("cardgame-damage-" + std::to_string(::getpid()) + "-" + GetParam().label);
        fs::remove_all(_folder);
        _settings.level = 0;
        _settings.seed = 1;
        _settings.dataDir = _folder.string();
        _settings.resources = CARDGAME_RESOURCES;
    }
    void TearDown() override {
        Manager::ResetGameState();
        // The data directory is process-wide, so it is reset before the folder goes; a later test
        // would otherwise start with a path to a deleted folder.
        Engine::Paths::SetDataDir("");
        // Deleting needs permission on the folder, not on the file, so the mode 0 file goes as
        // well.
        fs::remove_all(_folder);
    }

    std::string SavePath(const std::string& asset) const { return (_folder / "Saves" / (asset + ".save")).string(); }

    // Every asset of the save list saved with some progress; their texts by asset name.
    std::map<std::string, std::string> WriteGoodSaves() {
        // Restore comes first because the next lines change the live assets it has loaded. The
        // gold and the clear then make a loaded file distinguishable from shipped values.
        Manager::HeadlessBattle::Restore(_settings);
        Manager::DataManager::goldData()->value(4321);
        Manager::DataManager::Get<Data::LevelListData>("通关记录", "Data/")->AddClear(0, 0);
        Manager::SaveManager::Instance()->Save();
        return SavedTexts();
    }
    // Serialises the live assets, not the files, so calling it after a restore shows what the game
    // really took in.
    std::map<std::string, std::string> SavedTexts() const {
        std::map<std::string, std::string> texts;
        for (const auto& asset : Manager::SaveManager::Instance()->saveDataAsset->data)
            texts[asset->Name()] = Engine::Serialization::ToJsonText(*asset);
        return texts;
    }
    void Spoil(const DamageCase& c) const {
        const std::string path = SavePath(c.asset);
        // The good save has to go first: mkfifo fails on an existing path, and a directory cannot
        // be created where a regular file is.
        fs::remove(path);
        switch (c.kind) {
        case DamageCase::Kind::Text: Write(path, c.content); break;
        // Opening a pipe for reading blocks until a writer appears, so a loader that simply opened
        // this path would hang the start instead of reporting an error.
        case DamageCase::Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        // The inner folder makes the directory non-empty and later proves that it was moved whole.
        case DamageCase::Kind::Directory: fs::create_directories(path + "/inside"); break;
        case DamageCase::Kind::Unreadable:
            // Written while the file still has its permissions; after the chmod the content could
            // no longer be put in.
            Write(path, c.content);
            ::chmod(path.c_str(), 0);
            break;
        }
    }
    // Counts rather than searches, so that a warning repeated for the same file fails the test.
    static int Warnings(const Engine::LogCapture& log, const std::string& fragment) {
        int count = 0;
        for (const Engine::LogEntry& entry : log.Entries())
            count += entry.level == Engine::LogLevel::Warning && entry.message.find(fragment) != std::string::npos;
        return count;
    }
    // Returns a borrowed pointer, or nullptr for a name outside the save list. The test
    // dereferences it at once, so a row's asset must be spelt as it is in that list.
    static GameUtility::AssetBase* Asset(const std::string& name) {
        for (const auto& asset : Manager::SaveManager::Instance()->saveDataAsset->data)
            if (asset->Name() == name) return asset.Get();
        return nullptr;
    }
    // Matches the marker anywhere in the name, so a suffix after it still counts. The Saves folder
    // must exist, or the iterator throws.
    int SetAsideCount() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(_folder / "Saves"))
            count += entry.path().filename().string().find(".damaged") != std::string::npos;
        return count;
    }

    fs::path _folder;
    Manager::BattleRunSettings _settings;
};

TEST_P(SaveDamageTest, TheFileIsSetAsideTheOthersLoadAndWhatTheGameWritesNextIsAccepted) {
    const DamageCase& c = GetParam();
    // Permission bits do not stop root, so under root the file would load and the damage
    // expectations could not hold.
    if (c.kind == DamageCase::Kind::Unreadable && ::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const std::map<std::string, std::string> good = WriteGoodSaves();
    // A folder without saves yields the pure shipped values. It lies inside _folder, so the good
    // saves stay untouched and TearDown removes both.
    Manager::BattleRunSettings empty = _settings;
    empty.dataDir = (_folder / "nothing-saved").string();
    Manager::HeadlessBattle::Restore(empty);
    const std::map<std::string, std::string> shipped = SavedTexts();
    Spoil(c);

    {
        // The braces end this capture before the battle, so the error count at the bottom covers
        // the second start alone.
        Engine::LogCapture log;
        Manager::HeadlessBattle::Restore(_settings);
        const std::map<std::string, std::string> loaded = SavedTexts();
        for (const auto& [asset, text] : good) {
            if (asset != c.asset) {
                EXPECT_EQ(loaded.at(asset), text) << asset << " did not load";
            }
        }
        if (c.damage) {
            EXPECT_TRUE(log.Contains(std::string(c.asset) + ".save", Engine::LogLevel::Error));
            EXPECT_EQ(loaded.at(c.asset), shipped.at(c.asset)) << "the damaged asset keeps its shipped values";
            const std::string aside = SavePath(c.asset) + ".damaged";
            // symlink_status looks at the entry itself without opening or following it, so this
            // also works for the pipe and the directory.
            EXPECT_FALSE(fs::exists(fs::symlink_status(SavePath(c.asset))));
            switch (c.kind) {
            case DamageCase::Kind::Text:
            // For the unreadable row this also requires that the moved file can be opened again,
            // since Read gives an empty string otherwise.
            case DamageCase::Kind::Unreadable: EXPECT_EQ(Read(aside), c.content) << "set aside intact"; break;
            case DamageCase::Kind::Fifo: EXPECT_TRUE(fs::is_fifo(aside)); break;
            case DamageCase::Kind::Directory: EXPECT_TRUE(fs::exists(aside + "/inside")); break;
            }
            EXPECT_NE(Manager::SaveReport::NoticeText().find(c.asset), std::string::npos) << "the player is told";
        } else if (!c.kept.empty()) {
            EXPECT_EQ(log.Errors(), 0);
            EXPECT_EQ(Warnings(log, c.keptName), 1) << "told once per file";
            EXPECT_TRUE(log.Contains(std::string(c.asset) + ".save", Engine::LogLevel::Warning));
            EXPECT_EQ(loaded.at(c.asset).find(c.keptName), std::string::npos) << "out of play";
            // ToJsonText above shows the live asset without the unknown entry, while TextOf merges
            // it back in at its old place. The two must differ here, or the entry would be either
            // in play or lost.
            EXPECT_EQ(Manager::SaveManager::TextOf(*Asset(c.asset)), c.content) << "the next save writes it back unchanged";
            const std::string notice = Manager::SaveReport::NoticeText();
            EXPECT_NE(notice.find(c.asset), std::string::npos) << notice;
            EXPECT_NE(notice.find(c.keptName), std::string::npos) << notice;
        } else {
            EXPECT_EQ(log.Errors(), 0);
            // Whole texts can be compared because the row is written in the same compact form that
            // the serialiser produces.
            EXPECT_EQ(loaded.at(c.asset), c.content);
            EXPECT_TRUE(Manager::SaveReport::Empty());
        }
    }

    const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(_settings);
    SCOPED_TRACE(run.ToJsonLine());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.result, "win") << "the game plays on with the shipped values of the damaged asset";

    Engine::LogCapture log;
    Manager::HeadlessBattle::Restore(_settings);
    EXPECT_EQ(log.Errors(), 0) << "the next start rejects nothing the game wrote";
    // Still one after the battle and the second start: neither the battle's own saves nor the
    // reload sets another file aside.
    EXPECT_EQ(SetAsideCount(), c.damage ? 1 : 0);
    if (!c.kept.empty()) {
        // Reads the disk, not memory, to show that the entry went through real writes.
        EXPECT_NE(Read(SavePath(c.asset)).find(c.kept), std::string::npos) << "kept through the battle's saves: " << Read(SavePath(c.asset));
    }
    // Only HugeGold gets here. From 2147483640 a drop of 7 or more must end at exactly 2147483647
    // and not wrap to a negative amount.
    if (!c.damage && c.kept.empty()) {
        EXPECT_EQ(Manager::DataManager::goldData()->value(), INT_MAX) << "the drop's gold saturates";
    }
}

// The label becomes part of the test name, so it must be unique and made of ASCII letters, digits
// or underscores only; SetUp uses it in the folder name too.
INSTANTIATE_TEST_SUITE_P(EveryKind, SaveDamageTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.label); });

} // namespace
