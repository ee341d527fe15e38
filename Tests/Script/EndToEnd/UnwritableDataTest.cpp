/*
 * Wins one seeded battle twice, first into a writable folder and then into one where saving must
 * fail. The battle itself has to come out identical, and the loss may show only in the exit code
 * and the save error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Platform/Paths.h"
#include "Script/Headless/BattleRun.h"
#include "Script/Headless/GameReset.h"

namespace {

namespace fs = std::filesystem;

// A won battle whose progress cannot be written: a file stands where the save folder belongs, which
// stops the writes even for root.
class UnwritableDataTest : public ::testing::Test {
protected:
    void TearDown() override {
        Manager::ResetGameState();
        Engine::Paths::SetDataDir("");
        fs::remove_all(_root);
    }
    // Level and seed are fixed, so two calls differ in nothing but the data folder.
    Manager::BattleRunResult Win(const std::string& folder) {
        Manager::BattleRunSettings settings;
        settings.level = 0;
        settings.seed = 1;
        settings.dataDir = (_root / folder).string();
        settings.resources = CARDGAME_RESOURCES;
        settings.keepTrace = true;
        return Manager::HeadlessBattle::Run(settings);
    }
    const fs::path _root = fs::temp_directory_path() / ("cardgame-unwritable-" + std::to_string(::getpid()));
};

TEST_F(UnwritableDataTest, TheBattleEndsTheSameAndTheRunReportsTheLostProgress) {
    const Manager::BattleRunResult saved = Win("writable");
    fs::create_directories(_root / "blocked");
    // The temporary stream creates an empty file and closes it at the end of the statement, before
    // the battle starts. No directory can then be created under that name.
    std::ofstream(_root / "blocked" / "Saves") << "";
    const Manager::BattleRunResult lost = Win("blocked");

    // The comparisons below need a won battle as their baseline, so anything else stops the test.
    ASSERT_EQ(saved.result, "win");
    EXPECT_EQ(saved.exitCode, 0);
    EXPECT_TRUE(saved.saveError.empty()) << saved.saveError;
    EXPECT_EQ(lost.result, saved.result);
    EXPECT_EQ(lost.frames, saved.frames);
    EXPECT_EQ(lost.casts, saved.casts);
    EXPECT_EQ(lost.hash, saved.hash) << "the event log does not depend on the disk";
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_NE(lost.saveError.find("save folder"), std::string::npos) << lost.saveError;
}

} // namespace
