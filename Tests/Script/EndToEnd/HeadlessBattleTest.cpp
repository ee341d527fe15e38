/*
 * Plays whole battles of the shipped content through the headless driver and checks how they end,
 * what they log, what they save and what the board shows. A test takes its settings from Settings,
 * usually with a folder from NewDataFolder, and hands them to Run. To look inside a battle it sets
 * beforeFrame, which reads the live fighters, objects and trace lines between frames. Tests that
 * read the trace lines set keepTrace before the run. Game state is global, so it is reset between
 * uses.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Resources/Resources.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Script/Headless/BattleRun.h"
#include "Script/Headless/GameReset.h"
#include "Script/Data/BattleCardListAsset.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/LevelListData.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Script/UI/Hand/BattleCard.h"
#include "Script/UI/Hud/PlayerStateListener.h"
#include "Script/UI/Battle/QTEPanel.h"

namespace {

// Each level plays all of these, so one more seed adds one more battle per level.
const std::vector<std::uint64_t> Seeds = {1, 2, 3};

// Joins the messages at Error level and above, one per line, so a failed check shows what was
// logged and not just a count.
std::string ErrorsOf(const Engine::LogCapture& log) {
    std::string text;
    for (const Engine::LogEntry& entry : log.Entries())
        if (entry.level >= Engine::LogLevel::Error) text += entry.message + "\n";
    return text;
}

// Whole battles of the shipped content through the headless driver, each in a data folder of its own.
class HeadlessBattleTest : public ::testing::Test {
protected:
    // The order matters: the game is reset while its data folder still exists, and the folders are
    // deleted last.
    void TearDown() override {
        Manager::ResetGameState();
        Engine::Paths::SetDataDir("");
        for (const auto& folder : _folders) std::filesystem::remove_all(folder);
    }

    // The name joins the process id and the number of folders made so far, such as
    // cardgame-e2e-4242-0 and then cardgame-e2e-4242-1, so test processes running side by side and
    // battles within one test stay apart. Leftovers under that name are removed, but the folder is
    // not created: a test that needs it before the run has to make it.
    std::string NewDataFolder() {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("cardgame-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(_folders.size()));
        std::filesystem::remove_all(folder);
        _folders.push_back(folder);
        return folder.string();
    }

    Manager::BattleRunSettings Settings(int level, std::uint64_t seed, const std::string& folder) {
        Manager::BattleRunSettings settings;
        settings.level = level;
        settings.seed = seed;
        settings.dataDir = folder;
        settings.resources = CARDGAME_RESOURCES;
        return settings;
    }

    static int ShippedLevels() {
        // LevelCount takes no settings, so the resource root has to be set first. The reset
        // afterwards keeps the count from leaving game state behind for the battle that follows.
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        const int count = Manager::HeadlessBattle::LevelCount();
        Manager::ResetGameState();
        return count;
    }

    // Folders handed out so far: the size numbers the next one, and TearDown deletes them all.
    std::vector<std::filesystem::path> _folders;
};

// The shipped level numbers, read from the level list itself, so each level is a case of its own
// that the test runner can play beside the others.
std::vector<int> ShippedLevelNumbers() {
    std::ifstream file(std::string(CARDGAME_RESOURCES) + "/Config/关卡列表.json");
    // The last argument turns parse exceptions off, so a missing or broken file gives a discarded
    // value. This runs while test cases are being registered, when no test can report a failure
    // yet; the empty list then shows up as a wrong count in TheDriverSeesEveryShippedLevel.
    const nlohmann::json levels = nlohmann::json::parse(file, nullptr, false);
    std::vector<int> numbers;
    if (levels.is_discarded()) return numbers;
    // A level's number is its position in the list: three entries give 0, 1 and 2.
    for (std::size_t i = 0; i < levels.at("fields").at("list").size(); ++i) numbers.push_back(int(i));
    return numbers;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class EveryLevel : public HeadlessBattleTest, public ::testing::WithParamInterface<int> {};

TEST_F(HeadlessBattleTest, TheDriverSeesEveryShippedLevel) {
    EXPECT_GE(ShippedLevels(), 7);
    // The parameterised cases come from the raw JSON list, so if it disagreed with the driver's
    // count, some levels would go unplayed or not exist.
    EXPECT_EQ(ShippedLevels(), int(ShippedLevelNumbers().size()));
}

TEST_P(EveryLevel, EndsInAWinOrALossOnEverySeedWithoutAnError) {
    const int level = GetParam();
    for (std::uint64_t seed : Seeds) {
        // A new capture for each seed ties an error to the battle that logged it.
        Engine::LogCapture log;
        const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(Settings(level, seed, NewDataFolder()));
        SCOPED_TRACE(run.ToJsonLine());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.result == "win" || run.result == "loss") << "seed " << seed;
        EXPECT_GT(run.casts, 0) << "the player never got a card out";
        EXPECT_EQ(log.Errors(), 0) << ErrorsOf(log);
    }
}

// Follows the fighters' health through the event log alone, as a reader of the log would, and
// notes every record that does not add up.
class HealthReplay {
public:
    std::map<std::string, int> hp;
    // Faults are collected here and reported after the run, each with the log line that caused it.
    std::vector<std::string> faults;
    bool ended = false;

    // _read keeps its place between calls, so the caller can pass the whole growing log each time
    // and each line is still applied once. This needs a log that only gets longer between calls.
    void Read(const std::vector<std::string>& lines) {
        for (; _read < lines.size(); ++_read) Apply(nlohmann::json::parse(lines[_read]), lines[_read]);
    }

private:
    void Apply(const nlohmann::json& e, const std::string& line) {
        const std::string kind = e.at("event");
        if (kind == "spawn" || kind == "revive") {
            hp[e.at("who")] = e.at("hp");
        } else if (kind == "damage" || kind == "heal") {
            const int base = e.at("base"), value = e.at("value");
            // A critical hit doubles the base: base 7 must give value 14, and 7 without the
            // critical. A heal must carry its base unchanged.
            const int expectedValue = kind == "heal" ? base : int(std::ceil(float(base) * (e.at("critical") ? 2.0f : 1.0f)));
            if (value != expectedValue) faults.push_back("value not from its parts: " + line);
            // The value is subtracted, so a heal that raises health carries a negative one: -5
            // gives a change of 5. A record that was not applied must leave the health as it was.
            Change(e, line, e.at("applied") ? -value : 0);
        } else if (kind == "resource") {
            Change(e, line, e.at("hpChange"));
        } else if (kind == "death") {
            if (hp[e.at("who")] != 0) faults.push_back("death before a record took the health to 0: " + line);
            _deaths.insert(e.at("who").get<std::string>());
        } else if (kind == "end") {
            // The end follows the death of a main body (the queue still drains after it).
            if (_deaths.empty()) faults.push_back("an end before any death: " + line);
            ended = true;
        }
    }
    void Change(const nlohmann::json& e, const std::string& line, int change) {
        // Records with a "to" field change that fighter's health; the others change that of "who".
        const std::string who = e.contains("to") ? e.at("to") : e.at("who");
        if (!hp.count(who)) faults.push_back("a record before the spawn: " + line);
        // Health stays between 0 and maxHp: 3 less 5 gives 0, and 28 plus 5 with a maximum of 30
        // gives 30. std::clamp needs an upper bound not below the lower one, so a negative maxHp
        // counts as 0.
        const int expected = std::clamp(hp[who] + change, 0, std::max(0, e.at("maxHp").get<int>()));
        if (expected != e.at("hp").get<int>()) faults.push_back("health after does not add up: " + line);
        // Takes over the logged figure even when it was wrong, so one bad record gives one fault
        // and not a fault for each record after it.
        hp[who] = e.at("hp");
    }

    std::size_t _read = 0;
    // Names with a death record so far. A later revive does not take a name out.
    std::set<std::string> _deaths;
};

TEST_P(EveryLevel, EveryHealthChangeHasItsRecordBeforeTheDeathItCauses) {
    auto settings = Settings(GetParam(), 1, NewDataFolder());
    settings.keepTrace = true;
    HealthReplay replay;
    int checkedFrames = 0;
    settings.beforeFrame = [&](long long) {
        // The replay catches up with what earlier frames logged before the comparison, so a
        // difference from the live health means that it changed without a matching record.
        replay.Read(Battle::BattleTrace::Lines());
        for (const Battle::ObjectRef& object : Battle::SceneVariants::GetActorObjs()) {
            Battle::ChaState* fighter = object ? Battle::SceneVariants::GetActor(object->Name()) : nullptr;
            // A fighter whose spawn has not been read yet is skipped; the index below would
            // otherwise add it with 0 health.
            if (!fighter || !replay.hp.count(fighter->Name())) continue;
            EXPECT_EQ(replay.hp[fighter->Name()], fighter->resource->hp) << fighter->Name() << " at " << Engine::Time::time();
            ++checkedFrames;
        }
    };
    const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(settings);
    // Picks up records written after the last callback, which may include the end itself.
    replay.Read(Battle::BattleTrace::Lines());
    ASSERT_TRUE(run.result == "win" || run.result == "loss") << run.ToJsonLine();
    // Shows that the comparison really ran. It counts fighters times frames: two fighters over 51
    // frames give 102.
    EXPECT_GT(checkedFrames, 100);
    EXPECT_TRUE(replay.ended);
    for (const std::string& fault : replay.faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::ValuesIn(ShippedLevelNumbers()));

TEST_F(HeadlessBattleTest, TheSameSeedGivesTheSameLogAndAnotherSeedAnotherOne) {
    auto settings = Settings(1, 11, NewDataFolder());
    settings.keepTrace = true;
    const Manager::BattleRunResult first = Manager::HeadlessBattle::Run(settings);
    // A new folder keeps anything the first battle saved from changing the second.
    settings.dataDir = NewDataFolder();
    const Manager::BattleRunResult second = Manager::HeadlessBattle::Run(settings);
    settings.dataDir = NewDataFolder();
    settings.seed = 12;
    const Manager::BattleRunResult other = Manager::HeadlessBattle::Run(settings);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.result, second.result);
    EXPECT_NE(first.hash, other.hash);
}

TEST_F(HeadlessBattleTest, TheTraceFileHoldsOneJsonObjectPerEventDigestedByTheHash) {
    const std::string folder = NewDataFolder();
    auto settings = Settings(0, 1, folder);
    // NewDataFolder only names the folder, and the trace file is to be written inside it.
    std::filesystem::create_directories(folder);
    settings.tracePath = folder + "/trace.jsonl";
    const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(settings);
    const std::string text = Engine::Files::ReadText(settings.tracePath).value_or("");
    ASSERT_FALSE(text.empty());
    std::map<std::string, int> events;
    // Works the digest out again from the file's bytes with 64-bit FNV-1a, which mixes a byte in
    // by xor and then multiplies. The bytes are read as unsigned char because a signed one above
    // 127, as in UTF-8 names, would be sign-extended and change the result.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    std::size_t start = 0;
    while (start < text.size()) {
        // Each line has to end in a newline, the last one included, for start to land on
        // text.size() and end the loop.
        const std::size_t end = text.find('\n', start);
        const auto line = nlohmann::json::parse(text.substr(start, end - start));
        ++events[line.at("event").get<std::string>()];
        start = end + 1;
    }
    // Room for 16 hex digits and the closing null. Zero padding keeps the width fixed, so 0x1f
    // reads 000000000000001f.
    char expected[17];
    std::snprintf(expected, sizeof expected, "%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(run.hash, expected);
    for (const char* kind : {"cast", "timeline-start", "timeline-end", "damage", "buff-add", "end"})
        EXPECT_GT(events[kind], 0) << kind;
    EXPECT_EQ(events["end"], 1);
    // The log may hold more casts than run.casts, but not fewer.
    EXPECT_GE(events["cast"], run.casts);
}

TEST_F(HeadlessBattleTest, AWinSavesTheClearAndTheDropsAndTheNextStartReadsThem) {
    const std::string folder = NewDataFolder();
    Manager::BattleRunResult won;
    // The seeds share one folder, because the save of whichever battle is won has to be found in
    // it later.
    for (std::uint64_t seed : Seeds) {
        won = Manager::HeadlessBattle::Run(Settings(0, seed, folder));
        if (won.result == "win") break;
    }
    ASSERT_EQ(won.result, "win") << "the tutorial battle is lost on every seed";
    EXPECT_TRUE(std::filesystem::exists(folder + "/Saves/通关记录.save"));

    // A fresh start on the same folder: the shipped values first, to see what the save changed.
    Manager::HeadlessBattle::Restore(Settings(0, 0, NewDataFolder()));
    // Copied out as a plain number before the second Restore loads other data.
    const int shippedGold = Manager::DataManager::goldData()->value();
    const auto* levels = Manager::ConfigManager::Get<Config::LevelListConfig>("关卡列表", "Config/");
    ASSERT_NE(levels, nullptr);
    int firstClearGold = 0;
    std::vector<std::string> cards;
    for (const Config::DropItem& row : levels->GetDropGroup(0)->items) {
        // Rows with a ratio below 1 are left out of the expected gains. For gold rows, level is
        // the amount: rows of 50 and 30 add 80.
        if (row.ratio < 1.0f) continue;
        if (row.type == Config::DropType::钱币) firstClearGold += row.level;
        if (row.type == Config::DropType::技能) cards.push_back(row.id);
    }

    // The same start on the winner's folder, so a difference from the values above comes from what
    // was saved there.
    Manager::HeadlessBattle::Restore(Settings(0, 0, folder));
    auto* cleared = Manager::DataManager::Get<Data::LevelListData>("通关记录", "Data/");
    ASSERT_NE(cleared, nullptr);
    EXPECT_TRUE(cleared->IsCleard(0));
    EXPECT_EQ(Manager::DataManager::goldData()->value(), shippedGold + firstClearGold);
    for (const std::string& id : cards) EXPECT_NE(Manager::DataManager::GetCardInfo(id), nullptr) << id;
}

TEST_F(HeadlessBattleTest, ThePlayerPressesAnOfferedFollowUpLongBeforeItTimesOut) {
    auto settings = Settings(1, 1, NewDataFolder());
    settings.keepTrace = true;
    long long offeredAt = -1, closedAt = -1;
    std::size_t linesBeforeOffer = 0;
    settings.beforeFrame = [&](long long frame) {
        // Makes one offer, once the battle has run for 300 frames. If the left hand is missing or
        // another offer is open, offeredAt stays -1 and the next frame tries again.
        if (offeredAt < 0 && frame >= 300 && Battle::SceneVariants::Is战斗中()) {
            Battle::ChaState* body = Battle::SceneVariants::MainActor();
            Battle::ChaState* hand = Battle::SceneVariants::GetHand(body->Name(), "左手");
            if (!hand || !QTEPanel::Offers().empty()) return;
            // A feint's follow-up is free, so the body can always pay for it.
            linesBeforeOffer = Battle::BattleTrace::Lines().size();
            QTEPanel::Show(hand, "佯攻", "劈砍", 1);
            offeredAt = frame;
        } else if (offeredAt >= 0 && closedAt < 0 && !Engine::GameObject::Find("UI/TipLayer/qte-panel")) {
            closedAt = frame;
        }
    };
    const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(settings);
    ASSERT_GE(offeredAt, 0) << run.ToJsonLine();
    // Without this check a panel that stayed open would leave closedAt at -1, and the negative
    // difference would pass the limit below.
    ASSERT_GE(closedAt, 0);
    // The prompt would time out after 2 s (100 frames); the player's press closes it at once.
    EXPECT_LT(closedAt - offeredAt, 10);
    bool followedUp = false;
    const auto& lines = Battle::BattleTrace::Lines();
    // Starts at the log's length before the offer, so an earlier 劈砍 cannot pass for the follow-up.
    for (std::size_t i = linesBeforeOffer; i < lines.size() && !followedUp; ++i)
        followedUp = lines[i].find("\"timeline-start\",\"who\":\"主角-左手\",\"id\":\"劈砍\"") != std::string::npos;
    EXPECT_TRUE(followedUp) << "the follow-up never ran";
}

// Where each display widget and hand card stands on the screen, and whether it shows its content.
struct BoardLayout {
    std::map<std::string, glm::vec3> places;
    // Names of the portraits, plates, widgets and cards that were missing their content.
    std::vector<std::string> unfilled;
};

// Fighters are checked only for their content, while state widgets and hand cards also have their
// positions recorded.
BoardLayout ReadBoard() {
    BoardLayout board;
    for (const Battle::ObjectRef& object : Battle::SceneVariants::GetActorObjs()) {
        Battle::ChaState* fighter = object ? Battle::SceneVariants::GetActor(object->Name()) : nullptr;
        if (!fighter) continue;
        Engine::Ref<Engine::SpriteRenderer> portrait =
            fighter->iconGO ? fighter->iconGO->GetComponent<Engine::SpriteRenderer>() : Engine::Ref<Engine::SpriteRenderer>();
        if (!portrait || !portrait->sprite) board.unfilled.push_back(fighter->Name() + " portrait");
        // The name plate is looked up from the portrait's parent, so a fighter without a portrait
        // object is listed for both.
        Engine::Transform* look = fighter->iconGO ? fighter->iconGO->GetTransform().Parent() : nullptr;
        Engine::Transform* plate = look ? look->Find("plate/name") : nullptr;
        if (!plate || plate->GetGameObject().GetComponent<Engine::Text>()->text != Battle::ChaState::PlateName(fighter->Name()))
            board.unfilled.push_back(fighter->Name() + " name plate");
    }
    for (const auto& listener : Engine::World::FindObjectsOfType<PlayerStateListener>()) {
        // The watched fighter's name is part of the key, so widgets with the same object name on
        // different fighters do not overwrite each other.
        const std::string key = listener->GetGameObject().Name() + "@" + (listener->playerObject ? listener->playerObject->Name() : "");
        board.places[key] = listener->GetTransform().Position();
        if (!listener->playerState) board.unfilled.push_back(key + " before its first values");
    }
    for (const auto& card : Engine::World::FindObjectsOfType<BattleCard>()) {
        const std::string key = "card " + std::to_string(card->CardId);
        board.places[key] = card->GetTransform().Position();
        // Each link is tested before the next is followed; a card that lacks one of them counts as
        // having no face.
        if (!card->cardView || !card->cardView->iconImg || !card->cardView->iconImg->sprite) board.unfilled.push_back(key + " face");
    }
    return board;
}

TEST_F(HeadlessBattleTest, TheFirstDrawnBoardIsTheSettledOne) {
    auto settings = Settings(1, 1, NewDataFolder());
    settings.maxSeconds = 1.3;  // past the stage intro, before the enemies start
    Engine::Ref<Engine::GameObject> cover;
    std::optional<BoardLayout> first;
    BoardLayout settled;
    settings.beforeFrame = [&](long long frame) {
        // What the frame before this one drew.
        if (frame == 0) return;
        // The cover is looked up once and the reference kept. While it is active the callback
        // returns without reading the board; if none was found, reading starts at once.
        if (frame == 1) cover = Engine::GameObject::Find("UI/board-cover");
        if (cover && cover->ActiveSelf()) return;
        // first keeps the earliest uncovered board, while settled is replaced on each later frame
        // and ends up as the last one.
        if (!first) first = ReadBoard();
        settled = ReadBoard();
    };
    Manager::HeadlessBattle::Run(settings);
    ASSERT_TRUE(first) << "the board was never shown";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(first->unfilled.empty()) << first->unfilled.front();
    EXPECT_GE(first->places.size(), 10u);
    // Goes through the settled board, so something that appeared late fails. Something that was
    // gone by the end is not compared.
    for (const auto& [key, place] : settled.places) {
        ASSERT_TRUE(first->places.count(key)) << key << " was not on the first drawn board";
        EXPECT_LT(glm::length(first->places.at(key) - place), 0.01f) << key;
    }
}

TEST_F(HeadlessBattleTest, ALevelOutsideTheListIsRefusedWithStatusTwo) {
    const int levels = ShippedLevels();
    // Levels count from 0, so the count itself is the first number past the end: with three
    // levels, 3 is refused.
    for (int level : {levels, -1}) {
        const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(Settings(level, 1, NewDataFolder()));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.message.find('\n'), std::string::npos);
        EXPECT_NE(run.message.find(std::to_string(level)), std::string::npos) << run.message;
        EXPECT_TRUE(run.result.empty());
    }
}

TEST_F(HeadlessBattleTest, ADeckBuildWithAnEmptySlotIsRefusedLikeTheMenuRefusesIt) {
    const std::string folder = NewDataFolder();
    // The shipped second build is empty; choosing it saves the choice.
    Manager::HeadlessBattle::Restore(Settings(1, 1, folder));
    Data::BattleCardListAsset* builds = Manager::DataManager::BuildCardData();
    ASSERT_NE(builds, nullptr);
    ASSERT_GE(builds->Count(), 2);
    // Builds count from 0, so 1 selects the second.
    builds->currId(1);
    ASSERT_FALSE(builds->HasEnoughCards());
    // Drops the loaded builds, so the run below has to read the choice back from the folder. It
    // reuses the same path, since NewDataFolder would give it a different one.
    Manager::ResetGameState();

    const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(Settings(1, 1, folder));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.result.empty()) << "no battle was played";
    EXPECT_EQ(run.frames, 0);
    EXPECT_EQ(run.message.find('\n'), std::string::npos) << "one line";
    EXPECT_NE(run.message.find("出战卡牌不足八张"), std::string::npos) << run.message;
}

} // namespace
