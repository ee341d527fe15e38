#include "Engine/Core/World.h"
#include "Script/Core/GameState.h"
#include "Script/Core/Loading.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/ToastManager.h"
#include "Tests/Script/SceneFixture.h"

namespace {

using StartSceneTest = GameTest::ShippedSceneTest;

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
    Manager::Loading::LoadScene(GameUtility::GameState::StartScene);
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
