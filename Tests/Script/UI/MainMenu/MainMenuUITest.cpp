#include "Tests/Script/UI/MenuScene.h"

namespace {

using MainMenuUITest = GameTest::MenuSceneTest;

TEST_F(MainMenuUITest, TheTabOnInTheSceneIsSetOffAtStartWithItsPageMadeAndShown) {
    OpenMenu();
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
        for (int i = 0; i < menu->panelContainer->ChildCount(); ++i)
            shownPages += menu->panelContainer->GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shownPages, 1) << tab;
        EXPECT_FALSE(menu->levelPanel->GetGameObject().ActiveSelf()) << tab;
    }
}

TEST_F(MainMenuUITest, APageIsMadeOnceAndKeepsItsStateAcrossTabSwitches) {
    OpenMenu();
    Engine::Transform* page = menu->levelPanel.Get();
    Click(Entry(0).Find("foldout-off")->GetGameObject());
    ASSERT_TRUE(Shown(Entry(0), "foldout-on"));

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
    Engine::Text& label = *Tab("0").GetTransform().Find("label")->GetGameObject().GetComponent<Engine::Text>();
    EXPECT_LT(label.color.a, 0.5f) << "a locked tab's caption is dimmed, not as bright as ever";
    Click("UI/tabs/0");
    EXPECT_FALSE(Tab("0").IsOn()) << "a locked tab ignores the press";
    EXPECT_TRUE(menu->cardPanel->GetGameObject().ActiveSelf());

    Click(deck.Find("btn-save")->GetGameObject());
    ASSERT_FALSE(Manager::DataManager::BuildCardData()->EditMode);
    for (const char* name : {"0", "1", "2"}) EXPECT_TRUE(Tab(name).Interactable()) << name;
    EXPECT_FLOAT_EQ(label.color.a, 1.0f) << "and bright again once unlocked";
    Click("UI/tabs/0");
    EXPECT_TRUE(Tab("0").IsOn());
    EXPECT_FALSE(menu->cardPanel->GetGameObject().ActiveSelf());
}

TEST_F(MainMenuUITest, OnlyTheTabsNamedZeroToTwoChooseAPage) {
    OpenMenu();
    Engine::Transform* page = menu->levelPanel.Get();
    for (const char* name : {"7", "-1", "level", "2x"}) {
        Engine::Ref<Engine::GameObject> stray = Engine::GameObject::Create(name);
        Engine::Ref<Engine::Toggle> toggle = stray->AddComponent<Engine::Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        menu->OnToggleChange(*toggle);
        EXPECT_EQ(menu->levelPanel.Get(), page) << name;
        EXPECT_TRUE(page->GetGameObject().ActiveSelf()) << name;
    }
}

} // namespace
