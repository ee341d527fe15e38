#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Presentation.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/Headless/AutoPlayer.h"
#include "Script/Headless/GameReset.h"

namespace GameTest {

// The shipped content in a headless run with a data folder of its own, clicked like a player would.
class ShippedSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("cardgame-scene-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        Boot();
    }
    // A fresh process state on the test's data folder.
    void Boot() {
        Manager::ResetGameState();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        Engine::Paths::SetDataDir(_folder.string());
        Engine::Preferences::Reload();
        Engine::Application::SetHeadless(true, 0.02f);
        Engine::Application::SetTweenHook([](float delta) { Engine::TweenManager::Update(delta); });
        std::string error;
        ASSERT_TRUE(Engine::Presentation::Start(Engine::PresentationSettings{}, error)) << error;
        Engine::Screen::SetSize(540, 960);
    }
    // The same data folder in a new run of the game.
    void Restart() {
        Engine::Presentation::Stop();
        Boot();
    }
    void TearDown() override {
        Engine::Presentation::Stop();
        Manager::ResetGameState();
        Engine::Paths::SetDataDir("");
        std::filesystem::remove_all(_folder);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
    }
    // A press and a release on the middle of the active object at that path.
    static void Click(const std::string& path) {
        Engine::Ref<Engine::GameObject> target = Engine::GameObject::Find(path);
        ASSERT_TRUE(target) << path;
        Click(*target);
    }
    static void Click(const Engine::GameObject& target) {
        const glm::vec2 at = Manager::AutoPlayer::ScreenCentre(target);
        Engine::Input::Push({Engine::PointerPhase::Down, 0, at});
        Frames(1);
        Engine::Input::Push({Engine::PointerPhase::Up, 0, at});
        Frames(1);
    }
    // Frames until the scene is active, at most a loading screen's worth and a little more.
    static bool RunUntilScene(const std::string& name) {
        for (int i = 0; i < 200 && Engine::SceneManager::ActiveSceneName() != name; ++i) Frames(1);
        return Engine::SceneManager::ActiveSceneName() == name;
    }

    std::filesystem::path _folder;
};

} // namespace GameTest
