/*
 * Steps the boss picker through its bosses and checks that the strip, the buttons and the chosen
 * level stay in line, then starts and ends battles from it. Each test calls OpenPicker first,
 * which fills picker and bosses. The picker's index is a position in the boss list, and the level
 * it writes to GameState is bosses[index]. Entering a battle and ending one both go through a
 * loading screen on the tip layer before the scene changes.
 */
#include "Script/Battle/SceneVariants.h"
#include "Engine/UI/Button.h"
#include "Script/UI/MainMenu/BattlePanel.h"
#include "Tests/Script/UI/MenuScene.h"

namespace {

using Manager::BattlePanel;

// The boss picker of the battle page, made in the shipped menu the way the menu makes its pages.
class BattlePanelTest : public GameTest::MenuSceneTest {
protected:
    // The page is shown by a direct call, because no tab of the menu leads to it.
    void OpenPicker() {
        OpenMenu();
        menu->ShowBattlePanel(true);
        Frames(2);
        ASSERT_TRUE(menu->battlePanel);
        picker = menu->battlePanel->GetGameObject().GetComponentInChildren<BattlePanel>();
        ASSERT_TRUE(picker && picker->btnUp && picker->btnDown && picker->btnEnter && picker->btnEnd);
        bosses = picker->levelListConfig->BossLevel();
        // The tests step as far as index 2, so three bosses are the least they can work with.
        ASSERT_GE(bosses.size(), 3u);
    }
    float StripY() const { return picker->list->AnchoredPosition().y; }
    bool UpShown() const { return picker->btnUp->GetGameObject().ActiveSelf(); }
    bool DownShown() const { return picker->btnDown->GetGameObject().ActiveSelf(); }
    // Twelve frames follow the click so that the strip has finished sliding when its position is
    // read.
    void Press(const Engine::Ref<Engine::Button>& button) {
        Click(button->GetGameObject());
        Frames(12);
    }

    Engine::Ref<BattlePanel> picker;
    std::vector<int> bosses;
};

TEST_F(BattlePanelTest, TheButtonsFollowTheIndexAndEachStepSlidesTheStripOneEntry) {
    OpenPicker();
    EXPECT_EQ(picker->currIdx(), 0);
    EXPECT_TRUE(UpShown());
    EXPECT_FALSE(DownShown());
    EXPECT_EQ(GameUtility::GameState::level, bosses[0]) << "a picker with an up button chooses boss 0 at start";
    const float start = StripY();

    struct Step { bool up; int index; bool upShown, downShown; float slid; };
    // Each step slides the strip by 466: index 1 lies at -466 and index 2 at 2 x -466 = -932.
    // Stepping back to index 0 must return it to where it started, so no error may build up on the
    // way.
    for (const Step s : {Step{true, 1, true, true, -466}, Step{true, 2, false, true, -932},
                         Step{false, 1, true, true, -466}, Step{false, 0, true, false, 0}}) {
        Press(s.up ? picker->btnUp : picker->btnDown);
        EXPECT_EQ(picker->currIdx(), s.index);
        EXPECT_EQ(UpShown(), s.upShown) << s.index;
        EXPECT_EQ(DownShown(), s.downShown) << s.index;
        EXPECT_NEAR(StripY() - start, s.slid, 0.01f) << "up moves the strip down, down moves it up";
        EXPECT_EQ(GameUtility::GameState::level, bosses[s.index]);
    }
}

TEST_F(BattlePanelTest, APickerWithoutAnUpButtonLeavesTheLevelAlone) {
    OpenPicker();
    GameUtility::GameState::level = 1;
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("picker");
    Engine::Ref<BattlePanel> bare = object->AddComponent<BattlePanel>();
    bare->levelListConfig = picker->levelListConfig;
    // The bare picker borrows the down button and is given no up button. The down button then
    // shows that its index still works while the level stays untouched.
    bare->btnDown = picker->btnDown;
    Frames(1);
    EXPECT_EQ(GameUtility::GameState::level, 1);
    bare->currIdx(2);
    EXPECT_EQ(GameUtility::GameState::level, 1);
    EXPECT_TRUE(DownShown());
    // The index goes from 2 to 1, so the move itself takes effect and the level alone is left as
    // it was.
    bare->MoveList(-1);
    EXPECT_EQ(bare->currIdx(), 1);
    EXPECT_EQ(GameUtility::GameState::level, 1);
}

TEST_F(BattlePanelTest, AnIncompleteDeckIsRefusedWithAToastAndAFullOneStartsTheBattle) {
    OpenPicker();
    // Moving to boss 1 first makes the last check tell the chosen boss from boss 0, which is
    // chosen at start.
    Press(picker->btnUp);
    EmptyOneSlot();
    Press(picker->btnEnter);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"出战卡牌不足八张"});
    EXPECT_EQ(TipPanels(), 0) << "no loading screen";
    // A long wait, so that a scene load that was started by mistake would have time to show.
    Frames(120);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Main");

    Manager::DataManager::BuildCardData()->Current().cardList[7] = "坚毅";
    Press(picker->btnEnter);
    EXPECT_EQ(TipPanels(), 1) << "the loading screen";
    ASSERT_TRUE(RunUntilScene("Battle"));
    EXPECT_EQ(GameUtility::GameState::level, bosses[1]);
}

TEST_F(BattlePanelTest, EndingABattlePausesAtOnceAndLoadsTheMenuWithNoLevel) {
    OpenPicker();
    Click(picker->btnEnd->GetGameObject());
    EXPECT_TRUE(Battle::SceneVariants::IsPause());
    EXPECT_EQ(GameUtility::GameState::level, -1);
    EXPECT_EQ(TipPanels(), 1);
    Frames(3);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Main") << "the loading screen is still counting";
    // The scene is called "Main" before and after, so the name cannot show a reload. The address
    // of the active scene is compared instead.
    Engine::Scene* before = &Engine::SceneManager::GetActiveScene();
    // The limit of 200 frames turns a load that never comes into a failed check below instead of
    // an endless loop.
    for (int i = 0; i < 200 && &Engine::SceneManager::GetActiveScene() == before; ++i) Frames(1);
    EXPECT_NE(&Engine::SceneManager::GetActiveScene(), before) << "the menu scene is loaded again";
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Main");
}

} // namespace
