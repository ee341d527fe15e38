#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>
#include "Engine/Platform/Paths.h"
#include "Engine/Resources/Resources.h"
#include "Script/Headless/BattleRun.h"
#include "Script/Headless/GameReset.h"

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
    {0, 1, "win", 2724, 17, "b32450e20071f7c6"},  {0, 2, "win", 2259, 13, "3fa56c7a820fbf8e"},
    {0, 3, "win", 1245, 8, "b0959296823e6f5e"},   {1, 1, "win", 3005, 18, "1d6c973069a44455"},
    {1, 2, "win", 2868, 17, "5473e66d4a917e47"},  {1, 3, "win", 3007, 18, "7b446650e992cfd0"},
    {2, 1, "win", 4845, 29, "c03054332ef6a220"},  {2, 2, "win", 5037, 29, "d5ec2e8ba21292ff"},
    {2, 3, "win", 4054, 24, "4f42eff0e15298f2"},  {3, 1, "win", 5582, 33, "3c1a9c254acf542e"},
    {3, 2, "win", 5438, 32, "e8528394bbdd2281"},  {3, 3, "loss", 4770, 28, "561bdf4f37bec93a"},
    {4, 1, "win", 4089, 24, "96f74dbd7f932829"},  {4, 2, "win", 6342, 36, "d3b2e154b6eb7192"},
    {4, 3, "win", 3728, 22, "e3968441f9dad999"},  {5, 1, "win", 5203, 31, "08e56767084077e2"},
    {5, 2, "loss", 5471, 32, "f9d48c395a2d5792"}, {5, 3, "loss", 3331, 20, "af719ae306da2067"},
    {6, 1, "win", 6262, 37, "75fd182cf97d3c3f"},  {6, 2, "win", 4924, 28, "8fcead0e284cada8"},
    {6, 3, "win", 4392, 26, "904c7933c9edf1aa"},  {7, 1, "loss", 2610, 16, "dc8771e1182a68d0"},
    {7, 2, "win", 3647, 21, "635c2df8ce436cce"},  {7, 3, "loss", 3140, 19, "a8402ce724d412f7"},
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
