#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>
#include "Engine/Platform/Paths.h"
#include "Engine/Resources/Resources.h"
#include "Headless/BattleRun.h"
#include "Headless/GameReset.h"

namespace {

// How one shipped battle ends for the simple player.
struct Reference {
    int level;
    std::uint64_t seed;
    const char* result;
    long long frames;
    int casts;
    const char* hash;
};

// Every shipped level on seeds 1-3, as `CardGame --headless --level N --autoplay --seed S` plays it.
// A change that makes the engine or the game faster must leave this table alone. A change that
// alters the battle or the event log on purpose replaces the rows it changes, and says so in its
// commit message.
const std::vector<Reference> References = {
    {0, 1, "win", 2724, 17, "e6728ef0c7051c23"},  {0, 2, "win", 2259, 13, "c6ee4effb35de66c"},
    {0, 3, "win", 1245, 8, "d2dce3f09ec3942a"},   {1, 1, "win", 3005, 18, "da3549b6441bb285"},
    {1, 2, "win", 2868, 17, "061a1e3f8b719f5e"},  {1, 3, "win", 3007, 18, "c900a8459c8bb568"},
    {2, 1, "win", 4845, 29, "59e83bcfe969ce02"},  {2, 2, "win", 5037, 29, "5aaa37e233285712"},
    {2, 3, "win", 4054, 24, "e81b2ba0941929cd"},  {3, 1, "win", 5582, 33, "e28af9e1192637ea"},
    {3, 2, "win", 5438, 32, "ff5e7283607c26c9"},  {3, 3, "loss", 4770, 28, "81f445feb8041fb8"},
    {4, 1, "win", 4089, 24, "a5d283fec9e0505f"},  {4, 2, "win", 6342, 36, "85cbb2d69857b696"},
    {4, 3, "win", 3728, 22, "fa8b0eddeb8e96d3"},  {5, 1, "win", 5203, 31, "47992ff84d2aef70"},
    {5, 2, "loss", 5471, 32, "72867926c91e3b39"}, {5, 3, "loss", 3331, 20, "308905bf8a4b34c5"},
    {6, 1, "win", 6262, 37, "c485bd6a0070b99a"},  {6, 2, "win", 4924, 28, "cdbb1354480fc526"},
    {6, 3, "win", 4392, 26, "1e09b720c74a20a2"},  {7, 1, "loss", 2610, 16, "e17814b1bd2dd569"},
    {7, 2, "win", 3647, 21, "523df520362a5a96"},  {7, 3, "loss", 3140, 19, "179a5356618a4010"},
};

std::vector<int> ReferenceLevels() {
    std::vector<int> levels;
    for (const Reference& row : References)
        if (levels.empty() || levels.back() != row.level) levels.push_back(row.level);
    return levels;
}

// Plays a level's reference seeds, each in a data folder of its own, and compares the endings.
class BattleReference : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override {
        Manager::ResetGameState();
        Engine::Paths::SetDataDir("");
        std::filesystem::remove_all(_folder);
    }

    Manager::BattleRunResult Play(int level, std::uint64_t seed) {
        std::filesystem::remove_all(_folder);
        Manager::BattleRunSettings settings;
        settings.level = level;
        settings.seed = seed;
        settings.dataDir = _folder.string();
        settings.resources = CARDGAME_RESOURCES;
        return Manager::HeadlessBattle::Run(settings);
    }

    std::filesystem::path _folder = std::filesystem::temp_directory_path() /
                                    ("cardgame-reference-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(GetParam()));
};

TEST_P(BattleReference, EverySeedEndsAsRecorded) {
    for (const Reference& row : References) {
        if (row.level != GetParam()) continue;
        const Manager::BattleRunResult run = Play(row.level, row.seed);
        SCOPED_TRACE(run.ToJsonLine());
        EXPECT_EQ(run.result, row.result) << "seed " << row.seed;
        EXPECT_EQ(run.frames, row.frames) << "seed " << row.seed;
        EXPECT_EQ(run.casts, row.casts) << "seed " << row.seed;
        EXPECT_EQ(run.hash, row.hash) << "seed " << row.seed;
    }
}

TEST(BattleReferenceTable, CoversEveryShippedLevel) {
    Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    const int levels = Manager::HeadlessBattle::LevelCount();
    Manager::ResetGameState();
    EXPECT_EQ(int(ReferenceLevels().size()), levels);
    EXPECT_EQ(References.size(), std::size_t(levels) * 3);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BattleReference, ::testing::ValuesIn(ReferenceLevels()));

} // namespace
