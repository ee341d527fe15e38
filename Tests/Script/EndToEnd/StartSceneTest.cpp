/*
 * Loads the start scene with different save folders and checks where its button leads, that the
 * persistent managers exist once, and what the save notice says. Save files have to be written
 * before the scene loads, since its start-up reads them and fills the notice. Notice finds the
 * panel afresh on each call, because going to the menu and back replaces the scene it belongs to.
 */
#include <filesystem>
#include <fstream>

#include "Engine/Core/World.h"
#include "Script/Core/GameStart.h"
#include "Script/Core/GameState.h"
#include "Script/UI/Loading/Loading.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/ToastManager.h"
#include "Tests/Script/SceneFixture.h"

namespace {

using StartSceneTest = GameTest::ShippedSceneTest;

// Returns a reference, so a missing object, component or link throws with a clear message instead
// of giving a null.
const Manager::SaveNotice& Notice() {
    Engine::Ref<Engine::GameObject> start = Engine::GameObject::Find("GameStart");
    if (!start || !start->GetComponent<Manager::GameStart>() || !start->GetComponent<Manager::GameStart>()->saveNotice)
        throw std::runtime_error("the start scene has no save notice");
    return *start->GetComponent<Manager::GameStart>()->saveNotice;
}

bool Shown(const Manager::SaveNotice& notice) { return notice.GetGameObject().ActiveSelf(); }

TEST_F(StartSceneTest, TheStartButtonTakesAFirstTimePlayerIntoTheTutorialBattle) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Start");
    Click("UI/start");
    // The level is already chosen right after the click, before the battle scene has become
    // active.
    EXPECT_EQ(GameUtility::GameState::level, 0);
    EXPECT_TRUE(RunUntilScene("Battle"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Battle");
    Manager::ToastManager::Instance()->CreatToast("出战卡牌不足八张");
    EXPECT_EQ(Manager::ToastManager::Instance()->ToastList.size(), 1u) << "the persistent systems bring the toast template";
}

TEST_F(StartSceneTest, ComingBackFromTheMenuKeepsOneSetOfPersistentManagers) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    // Kept to compare after the round trip, when the start scene is loaded a second time and could
    // bring its own set of managers.
    Manager::SaveManager* first = Manager::SaveManager::Instance();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::MainScene));
    Frames(2);
    Manager::Loading::LoadScene(GameUtility::GameState::StartScene);
    // This way of loading takes a number of frames, so the test runs until the scene is active.
    ASSERT_TRUE(RunUntilScene("Start"));
    Frames(2);
    EXPECT_EQ(Manager::SaveManager::Instance(), first);
    int systems = 0;
    // Every loaded scene is searched, because a persistent object need not belong to the active
    // one.
    for (Engine::Scene* scene : Engine::World::LoadedScenes())
        for (const auto& root : scene->RootObjects())
            if (root && root->Name() == "GameSystems") ++systems;
    EXPECT_EQ(systems, 1);
}

// The counterpart of the next test: a notice that was simply left switched on would fail here.
TEST_F(StartSceneTest, SavesThatLoadWholeShowNoNotice) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    EXPECT_FALSE(Shown(Notice()));
}

TEST_F(StartSceneTest, TheStartScreenNamesWhatWasResetAndWhatWasKeptOnce) {
    const std::filesystem::path saves = _folder / "Saves";
    std::filesystem::create_directories(saves);
    // The key "cleared" appears twice, first as a list and then as null, and the notice must name
    // this save. The temporary stream closes at the end of the statement, so the file is complete
    // before the scene loads.
    std::ofstream(saves / "通关记录.save") << R"({"cleared":[{"index":0,"time":0}],"cleared":null})";
    // This save is readable but holds a card the game does not know, which the notice must name
    // together with its file.
    std::ofstream(saves / "卡牌库.save") << R"({"cardList":[{"id":"丩连斩","level":2},{"id":"劈砍","level":1}]})";
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    ASSERT_TRUE(Shown(Notice()));
    // A copy, so it does not depend on the panel once the scenes change.
    const std::string text = Notice().text->text;
    EXPECT_NE(text.find("通关记录"), std::string::npos) << text;
    EXPECT_NE(text.find("卡牌库：丩连斩"), std::string::npos) << text;

    // Back on the start screen in the same run: the player was told already.
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::MainScene));
    Frames(2);
    Manager::Loading::LoadScene(GameUtility::GameState::StartScene);
    ASSERT_TRUE(RunUntilScene("Start"));
    Frames(2);
    EXPECT_FALSE(Shown(Notice()));

    // The next start: the damaged file is set aside, the unknown card still waits for a later version.
    Restart();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    ASSERT_TRUE(Shown(Notice()));
    // Only the card is still reported; the damaged save must no longer be mentioned.
    EXPECT_EQ(Notice().text->text.find("通关记录"), std::string::npos) << Notice().text->text;
    EXPECT_NE(Notice().text->text.find("丩连斩"), std::string::npos);
}

} // namespace
