/*
 * Base fixture that puts the process-wide state (world, resources, config and data dictionaries,
 * data folder, preferences) back to a known start around each test. A derived fixture calls the
 * base SetUp before its own work and the base TearDown after it, because its own steps rely on the
 * fixture root and data folder set here.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Resources/Resources.h"
#include "Script/Core/GameState.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"

namespace GameTest {

// Each test gets the small fixture content, fresh caches, an empty world and its own save folder.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::Resources::SetRoot(CARDGAME_FIXTURES "/Game");
        Manager::ConfigManager::configDict().clear();
        Manager::DataManager::dataDict().clear();
        // Process id and test name keep parallel runs apart; the removal below clears what an
        // earlier run with the same name left.
        _folder = std::filesystem::temp_directory_path() /
                  ("cardgame-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        Engine::Paths::SetDataDir(_folder.string());
        // Reloading has to follow SetDataDir, or the preferences would still be those of the
        // previous folder.
        Engine::Preferences::Reload();
    }
    void TearDown() override {
        // The data path is turned away from the folder before the folder is deleted.
        Engine::Paths::SetDataDir("");
        Engine::Preferences::Reload();
        Manager::ConfigManager::configDict().clear();
        Manager::DataManager::dataDict().clear();
        Engine::Resources::UnloadAll();
        Engine::World::Reset();
        std::filesystem::remove_all(_folder);
    }

    std::string SaveFile(const std::string& assetName) const { return GameUtility::GameState::savePath() + "/" + assetName + ".save"; }
    // A missing file reads as an empty string, just like an empty one, so use Exists to tell them
    // apart.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Creates missing parent folders and replaces an existing file's content.
    static void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    bool Exists(const std::string& path) const { return std::filesystem::exists(path); }

    std::filesystem::path _folder;
};

} // namespace GameTest
