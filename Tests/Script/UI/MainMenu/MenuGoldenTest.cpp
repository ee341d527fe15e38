/*
 * Brings up one menu screen at a time and compares a drawing of it with a stored picture. SetUp
 * opens the menu, the test clicks or calls its way to a page, and Draw captures it.
 */
#include <SDL.h>

#include "Engine/Render/Font.h"
#include "Script/UI/Level/MonsterDetailsPanel.h"
#include "Tests/Engine/UI/GoldenImage.h"
#include "Tests/Script/UI/MenuScene.h"

namespace {

// The menu's screens as a player sees them on a 540 x 960 phone, against their goldens.
class MenuGoldenTest : public GameTest::MenuSceneTest {
protected:
    void SetUp() override {
        // Skipping here also keeps the test body from running, so no test draws or touches the
        // menu without a font for its text.
        if (Engine::Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
        MenuSceneTest::SetUp();
        OpenMenu();
    }
    SDL_Surface* Draw() {
        // Twenty frames pass before the capture, so that loads and movements started by the test
        // can settle.
        Frames(20);
        return UiTest::DrawScreen();
    }
};

TEST_F(MenuGoldenTest, TheLevelPageWithTheBossPickerAndTheLockedLevels) {
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "menu-level-page"));
}

TEST_F(MenuGoldenTest, TheCharacterAndCardPagesUnderTheirTabs) {
    Click("UI/tabs/0");
    ASSERT_TRUE(menu->characterPanel);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "menu-character-page"));
    Click("UI/tabs/1");
    ASSERT_TRUE(menu->cardPanel);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "menu-card-page"));
}

TEST_F(MenuGoldenTest, AnExpandedLevelEntryWithItsEnemies) {
    Click(Entry(0).Find("foldout-off")->GetGameObject());
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "menu-level-expanded"));
}

TEST_F(MenuGoldenTest, TheEnemyDetailsOfALimbWithItsCards) {
    const Config::LevelCfg& level = Levels().levelListConfig->list[1];
    // Index 0 is the leftmost enemy after sorting by x, which need not be the first one in the
    // config.
    Manager::MonsterDetailsPanel::Show(level.enemys, 0);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "menu-enemy-details"));
}

TEST_F(MenuGoldenTest, TheBattlePageWithTheWholePicker) {
    menu->ShowBattlePanel(true);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "menu-battle-page"));
}

} // namespace
