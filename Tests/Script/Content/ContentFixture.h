/*
 * Gives each content test a reset world, empty config and data caches and a save path of its own,
 * then puts the old path back and clears everything again. The static helpers turn files below the
 * resource root into resource paths and load them as typed assets: AssetPaths walks the disk, and
 * LoadFolder loads what it lists. Loading goes through the root that SetUp sets, so the load
 * helpers belong inside a running test.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"
#include "Script/Core/GameState.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"

namespace ContentTest {

// Runs against the shipped Resources/ folder with fresh caches and a private save folder, so that
// nothing a test triggers can touch a real save.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        Manager::ConfigManager::configDict().clear();
        Manager::DataManager::dataDict().clear();
        // Process id and test name together keep parallel runs and successive tests out of each
        // other's folder.
        _saves = std::filesystem::temp_directory_path() /
                 ("cardgame-content-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Must be read before the next line overwrites it, since TearDown restores from this copy.
        _savedPath = GameUtility::GameState::savePath();
        GameUtility::GameState::savePath() = (_saves / "Saves").string();
    }
    void TearDown() override {
        GameUtility::GameState::savePath() = _savedPath;
        Manager::ConfigManager::configDict().clear();
        Manager::DataManager::dataDict().clear();
        Engine::Resources::UnloadAll();
        Engine::World::Reset();
        std::filesystem::remove_all(_saves);
    }

public:
    // Resource paths (folder/name, no extension) of every JSON asset below a resource folder.
    static std::vector<std::string> AssetPaths(const std::string& folder) {
        std::vector<std::string> paths;
        std::filesystem::path root(CARDGAME_RESOURCES);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
            // The root and the extension are dropped, so <root>/Config/A/b.json becomes
            // "Config/A/b".
            paths.push_back((relative.parent_path() / relative.stem()).generic_string());
        }
        // Directory iteration has no defined order; sorting keeps results and failure messages the
        // same between runs.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    template <typename T>
    static std::vector<T*> LoadFolder(const std::string& folder) {
        std::vector<T*> found;
        // Assets that load as null are left out, so the result can be shorter than AssetPaths for
        // the same folder.
        for (const std::string& path : AssetPaths(folder))
            if (T* asset = Engine::Resources::Load<T>(path).Get()) found.push_back(asset);
        return found;
    }

    template <typename T>
    static T* Load(const std::string& path) {
        return Engine::Resources::Load<T>(path).Get();
    }

    static bool Contains(const std::vector<std::string>& list, const std::string& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }

protected:
    std::filesystem::path _saves;
    std::string _savedPath;
};

} // namespace ContentTest
