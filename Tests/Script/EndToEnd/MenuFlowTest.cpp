/*
 * Plays from the start scene through the tutorial battle, the menu and the next level, then
 * restarts and checks that progress was kept. Fight lets the automatic player act until an end
 * panel is recorded, LeaveBattle presses that panel's button and waits for the menu, and
 * WinFromTheMenu repeats both until a win. The record of shown end panels is shared, so it has to
 * be emptied between battles.
 */
#include "Engine/Core/Random.h"
#include "Script/Headless/AutoPlayer.h"
#include "Script/Audio/AudioPlayer.h"
#include "Script/Core/Utility.h"
#include "Script/Data/LevelListData.h"
#include "Tests/Script/UI/MenuScene.h"
#include "Script/UI/Battle/EndPanel.h"

namespace {

// The whole game as a player goes through it, from the start scene, with the simple player fighting
// and every button pressed with pointer events.
class MenuFlowTest : public GameTest::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // Three separate generators get fixed seeds, so the fights draw from known starting
        // points.
        Engine::SeedAll(5);
        GameUtility::GameState::random().Seed(5);
        GameUtility::Utility::random().Seed(6);
    }

    // Plays the battle on screen to its end panel; true for a win.
    static bool Fight() {
        Manager::AutoPlayer player;
        // The bound is 180 seconds at 50 frames each, 9000 frames, so a battle that never ends
        // fails the test instead of hanging it.
        for (int frame = 0; frame < 180 * 50 && EndPanel::Shown().empty(); ++frame) {
            player.Step();
            Frames(1);
        }
        EXPECT_FALSE(EndPanel::Shown().empty()) << "the battle ends within three minutes";
        // After a timeout the list is empty and back() must not be called; the result is then
        // false, which callers treat as a loss.
        return !EndPanel::Shown().empty() && EndPanel::Shown().back();
    }
    // The end panel's button, back to the menu.
    static void LeaveBattle() {
        Frames(10);
        Engine::Ref<EndPanel> panel = Manager::UILayer::GetTipLayer().GetComponentInChildren<EndPanel>();
        ASSERT_TRUE(panel);
        Click(panel->backButton->GetGameObject());
        ASSERT_TRUE(RunUntilScene("Main"));
        Frames(3);
        // Without this the next Fight would see the old result, stop before its first step and
        // return it.
        EndPanel::Shown().clear();
    }
    // From the menu: expands the level's entry and presses its battle button until a battle is won.
    void WinFromTheMenu(int level) {
        // A lost battle is allowed, and up to four attempts are made. Each one looks the menu up
        // again, because leaving a battle loads the menu scene anew.
        for (int attempt = 0; attempt < 4; ++attempt) {
            menu = Engine::GameObject::Find("UI/tabs")->GetComponent<Manager::MainMenuUI>();
            // A locked entry ends the helper here, while a level that is already cleared may be
            // played again.
            ASSERT_TRUE(Shown(Entry(level), "foldout-off/unlock") || Shown(Entry(level), "foldout-off/cleared"));
            Click(Entry(level).Find("foldout-off")->GetGameObject());
            Click(Entry(level).Find("foldout-on/btn-battle")->GetGameObject());
            ASSERT_TRUE(RunUntilScene("Battle"));
            EXPECT_EQ(GameUtility::GameState::level, level);
            const bool won = Fight();
            LeaveBattle();
            if (won) return;
        }
        FAIL() << "level " << level << " was lost four times";
    }
    static Data::LevelListData& Cleared() { return *Engine::Resources::Load<Data::LevelListData>("Data/通关记录"); }
};

TEST_F(MenuFlowTest, AFirstStartPlaysTheTutorialThenTheMenuOpensEachNextLevelAndASecondStartGoesToTheMenu) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    Click("UI/start");
    ASSERT_TRUE(RunUntilScene("Battle"));
    EXPECT_EQ(GameUtility::GameState::level, 0);
    bool won = Fight();
    LeaveBattle();
    menu = Engine::GameObject::Find("UI/tabs")->GetComponent<Manager::MainMenuUI>();
    EXPECT_EQ(Manager::AudioPlayer::Instance()->currBgm, Manager::AudioPlayer::MenuTrack) << "the menu plays its own tune";
    // The tutorial may be lost, in which case level 0 is won from the menu so that the unlock
    // checks below still apply.
    if (!won) WinFromTheMenu(0);
    EXPECT_TRUE(Cleared().IsCleard(0));
    EXPECT_TRUE(Shown(Entry(0), "foldout-off/cleared"));
    EXPECT_TRUE(Shown(Entry(1), "foldout-off/unlock"));
    EXPECT_TRUE(Shown(Entry(2), "foldout-off/lock"));

    WinFromTheMenu(1);
    EXPECT_TRUE(Cleared().IsCleard(1));
    // WinFromTheMenu set this pointer before its battle, and the menu scene has been loaded again
    // since.
    menu = Engine::GameObject::Find("UI/tabs")->GetComponent<Manager::MainMenuUI>();
    EXPECT_TRUE(Shown(Entry(1), "foldout-off/cleared"));
    EXPECT_TRUE(Shown(Entry(2), "foldout-off/unlock")) << "a win opens the next level";
    EXPECT_TRUE(Shown(Entry(3), "foldout-off/lock"));

    Restart();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
    Frames(2);
    Click("UI/start");
    ASSERT_TRUE(RunUntilScene("Main")) << "a second start goes straight to the menu";
    Frames(3);
    menu = Engine::GameObject::Find("UI/tabs")->GetComponent<Manager::MainMenuUI>();
    // Entry 2 was opened by winning level 1, so finding it unlocked after the restart shows that
    // the win survived.
    EXPECT_TRUE(Shown(Entry(2), "foldout-off/unlock")) << "the progress was saved";
}

} // namespace
