/*
 * Follows the menu's tabs: which page a tab brings up, when a page is made and when the tabs
 * refuse input. The name of a tab is the number of its page. Pages live side by side under
 * panelContainer, are made once and are then switched on and off, so a page keeps its state while
 * hidden. Edit mode in the deck editor locks every tab until the deck is saved.
 */
#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Tests/Script/UI/MenuScene.h"

namespace {

using MainMenuUITest = GameTest::MenuSceneTest;

TEST_F(MainMenuUITest, TheTabOnInTheSceneIsSetOffAtStartWithItsPageMadeAndShown) {
    OpenMenu();
    // The tab is off although its page is on show, so at start the toggles do not tell which page
    // is visible.
    EXPECT_FALSE(Tab("2").IsOn());
    ASSERT_TRUE(menu->levelPanel);
    EXPECT_EQ(menu->levelPanel->Parent(), menu->panelContainer.Get());
    EXPECT_EQ(menu->panelContainer->GetGameObject().Name(), "panel-content");
    EXPECT_TRUE(menu->levelPanel->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(menu->battlePanel) << "no tab reaches the battle page";
}

TEST_F(MainMenuUITest, TheFirstTabChosenHidesThePageShownAtStart) {
    OpenMenu();
    ASSERT_TRUE(menu->levelPanel);
    for (const char* tab : {"UI/tabs/0", "UI/tabs/1"}) {
        Click(tab);
        int shownPages = 0;
        // Counting the active children catches an old page left showing under the new one, which
        // would give 2.
        for (int i = 0; i < menu->panelContainer->ChildCount(); ++i)
            shownPages += menu->panelContainer->GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shownPages, 1) << tab;
        EXPECT_FALSE(menu->levelPanel->GetGameObject().ActiveSelf()) << tab;
    }
}

TEST_F(MainMenuUITest, APageIsMadeOnceAndKeepsItsStateAcrossTabSwitches) {
    OpenMenu();
    Engine::Transform* page = menu->levelPanel.Get();
    // The expanded entry serves as a marker: a page made anew would start with its entries folded.
    Click(Entry(0).Find("foldout-off")->GetGameObject());
    ASSERT_TRUE(Shown(Entry(0), "foldout-on"));

    // Tab 2 is off after the start, so this click turns it on while its page is already showing.
    Click("UI/tabs/2");
    EXPECT_TRUE(Tab("2").IsOn());
    Click("UI/tabs/0");
    EXPECT_TRUE(Tab("0").IsOn());
    EXPECT_FALSE(Tab("2").IsOn()) << "the tabs are one exclusive group";
    EXPECT_FALSE(page->GetGameObject().ActiveSelf());
    Click("UI/tabs/2");
    EXPECT_EQ(menu->levelPanel.Get(), page) << "the page is shown again, not made again";
    EXPECT_TRUE(page->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(Entry(0), "foldout-on")) << "the page keeps its expanded entry";
    int levelPages = 0;
    // Counts hidden pages as well, so a second level page left behind and switched off would be
    // noticed.
    for (int i = 0; i < menu->panelContainer->ChildCount(); ++i)
        levelPages += menu->panelContainer->GetChild(i)->GetGameObject().GetComponent<Manager::LevelPanel>() ? 1 : 0;
    EXPECT_EQ(levelPages, 1);
}

TEST_F(MainMenuUITest, TheTabsAreLockedWhileTheDeckEditorEdits) {
    OpenMenu();
    Click("UI/tabs/1");
    ASSERT_TRUE(menu->cardPanel);
    Engine::Transform& deck = *menu->cardPanel->Find("deck");
    Click(deck.Find("btn-edit")->GetGameObject());
    ASSERT_TRUE(Manager::DataManager::BuildCardData()->EditMode);
    for (const char* name : {"0", "1", "2"}) EXPECT_FALSE(Tab(name).Interactable()) << name;
    // The press must change neither the toggle nor the page. A toggle that flipped without its
    // page following would leave the two out of step.
    Click("UI/tabs/0");
    EXPECT_FALSE(Tab("0").IsOn()) << "a locked tab ignores the press";
    EXPECT_TRUE(menu->cardPanel->GetGameObject().ActiveSelf());

    // Saving ends edit mode, and that alone must unlock all three tabs; the next click proves that
    // they choose pages again.
    Click(deck.Find("btn-save")->GetGameObject());
    ASSERT_FALSE(Manager::DataManager::BuildCardData()->EditMode);
    for (const char* name : {"0", "1", "2"}) EXPECT_TRUE(Tab(name).Interactable()) << name;
    Click("UI/tabs/0");
    EXPECT_TRUE(Tab("0").IsOn());
    EXPECT_FALSE(menu->cardPanel->GetGameObject().ActiveSelf());
}

TEST_F(MainMenuUITest, OnlyTheTabsNamedZeroToTwoChooseAPage) {
    OpenMenu();
    Engine::Transform* page = menu->levelPanel.Get();
    // "7" and "-1" are numbers outside 0 to 2, "level" is no number, and "2x" merely starts with a
    // valid one, so a parser that stops at the first non-digit would take it for tab 2.
    for (const char* name : {"7", "-1", "level", "2x"}) {
        Engine::Ref<Engine::GameObject> stray = Engine::GameObject::Create(name);
        Engine::Ref<Engine::Toggle> toggle = stray->AddComponent<Engine::Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        // The handler is called directly with a toggle from outside the menu, so its name is all
        // it could choose a page by.
        menu->OnToggleChange(*toggle);
        EXPECT_EQ(menu->levelPanel.Get(), page) << name;
        EXPECT_TRUE(page->GetGameObject().ActiveSelf()) << name;
    }
}

TEST_F(MainMenuUITest, EveryPageOpensWithCardsAndItemsTheContentDoesNotKnow) {
    // The saves are written before OpenMenu so that they are in place when the menu starts. Each
    // file names one id that the content does not have, next to known cards or empty slots.
    const std::filesystem::path saves = _folder / "Saves";
    std::filesystem::create_directories(saves);
    std::ofstream(saves / "卡牌库.save") << R"({"cardList":[{"id":"丩连斩","level":2},{"id":"劈砍","level":1},{"id":"苦无","level":1}]})";
    std::ofstream(saves / "出战卡组.save")
        << R"({"sameMax":2,"_currId":0,"EditMode":false,"list":[{"id":0,"max":8,"cardList":["丩连斩","劈砍","苦无","","","","",""]}]})";
    std::ofstream(saves / "背包.save") << R"({"list":[{"id":"未来斗笠","level":2}],"type":0,"Max":1})";
    std::ofstream(saves / "装备列表.save")
        << R"({"list":[{"id":"未来长刀","level":1},{"id":"","level":1},{"id":"","level":1},{"id":"","level":1},{"id":"","level":1}],"type":1,"Max":5})";
    // Capturing starts before the menu opens, so errors logged while the saves are loaded count
    // too.
    Engine::LogCapture log;
    OpenMenu();
    // Tab 0 comes twice, so its page is opened once when it is made and once when it is shown
    // again.
    for (const char* tab : {"0", "1", "2", "0"}) {
        Click(std::string("UI/tabs/") + tab);
        Frames(2);
        EXPECT_TRUE(Tab(tab).IsOn()) << tab;
    }
    EXPECT_EQ(log.Errors(), 0);
    // The unknown card stood in slot 0 of the saved deck. Its slot is emptied but kept, and the
    // card does not reach the library either.
    EXPECT_EQ(Manager::DataManager::BuildCardData()->Cards()[0], "") << "an empty slot for the player to fill";
    EXPECT_EQ(Manager::DataManager::CardLib()->Find("丩连斩"), nullptr);
}

} // namespace
