#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Presentation.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/Tween/TweenManager.h"
#include "Headless/AutoPlayer.h"
#include "Headless/GameReset.h"
#include "Script/Core/GameState.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/ToastManager.h"

namespace {

// The shipped start scene in a headless run with its own data folder, clicked like a player would.
class StartSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Manager::ResetGameState();
        _folder = std::filesystem::temp_directory_path() / ("cardgame-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        Engine::Paths::SetDataDir(_folder.string());
        Engine::Preferences::Reload();
        Engine::Application::SetHeadless(true, 0.02f);
        Engine::Application::SetTweenHook([](float delta) { Engine::TweenManager::Update(delta); });
        std::string error;
        ASSERT_TRUE(Engine::Presentation::Start(Engine::PresentationSettings{}, error)) << error;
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
    static void Click(const std::string& path) {
        Engine::Ref<Engine::GameObject> target = Engine::GameObject::Find(path);
        ASSERT_TRUE(target) << path;
        const glm::vec2 at = Manager::AutoPlayer::ScreenCentre(*target);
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

TEST_F(StartSceneTest, TheStartButtonTakesAFirstTimePlayerIntoTheTutorialBattle) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Start");
    Click("UI/start");
    EXPECT_EQ(GameUtility::GameState::level, 0);
    EXPECT_TRUE(RunUntilScene("Battle"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Battle");
    Manager::ToastManager::Instance()->CreatToast("出战卡牌不足八张");
    EXPECT_EQ(Manager::ToastManager::Instance()->ToastList.size(), 1u) << "the persistent systems bring the toast template";
}

TEST_F(StartSceneTest, ComingBackFromTheMenuKeepsOneSetOfPersistentManagers) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    Manager::SaveManager* first = Manager::SaveManager::Instance();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::MainScene));
    Frames(2);
    Click("UI/back");
    ASSERT_TRUE(RunUntilScene("Start"));
    Frames(2);
    EXPECT_EQ(Manager::SaveManager::Instance(), first);
    int systems = 0;
    for (Engine::Scene* scene : Engine::World::LoadedScenes())
        for (const auto& root : scene->RootObjects())
            if (root && root->Name() == "GameSystems") ++systems;
    EXPECT_EQ(systems, 1);
}

} // namespace
