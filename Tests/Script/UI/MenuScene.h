/*
 * Loads the main menu scene for a test and gives short ways to reach its tabs, level entries and
 * labels. OpenMenu has to run first, because Levels and Entry go through the menu reference it
 * sets. The static helpers look up scene objects or manager singletons directly and keep no state
 * here.
 */
#pragma once
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Script/Core/GameStart.h"
#include "Script/Core/GameState.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/Level/LevelPanel.h"
#include "Script/UI/MainMenu/MainMenuUI.h"
#include "Script/UI/ToastManager.h"
#include "Script/UI/UILayer.h"
#include "Tests/Script/SceneFixture.h"

namespace GameTest {

// The shipped main menu scene, entered with the persistent systems the start scene makes and the
// player data of the test's own folder.
class MenuSceneTest : public ShippedSceneTest {
protected:
    // A failed ASSERT returns from this method alone, so the calling test goes on, with menu
    // possibly still empty.
    void OpenMenu() {
        Manager::GameStart::EnsureSystems();
        Manager::SaveManager::Instance()->LoadAll();
        ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::MainScene));
        Frames(3);
        menu = Engine::GameObject::Find("UI/tabs")->GetComponent<Manager::MainMenuUI>();
        ASSERT_TRUE(menu);
    }

    static Engine::Toggle& Tab(const std::string& name) {
        return *Engine::GameObject::Find("UI/tabs/" + name)->GetComponent<Engine::Toggle>();
    }
    Manager::LevelPanel& Levels() const { return *menu->levelPanel->GetGameObject().GetComponent<Manager::LevelPanel>(); }
    // The level number is the child index as it stands, so Entry(1) is the second child of the
    // list.
    Engine::Transform& Entry(int level) const { return *Levels().listRoot->GetChild(level); }
    // A missing path counts as not shown, and so does a part that is itself active under an
    // inactive parent.
    static bool Shown(Engine::Transform& root, const char* path) {
        Engine::Transform* part = root.Find(path);
        return part && part->GetGameObject().ActiveInHierarchy();
    }
    static std::string TextOf(Engine::Transform& root, const char* path) {
        return root.Find(path)->GetGameObject().GetComponent<Engine::Text>()->text;
    }
    // The messages of the toasts still on screen, newest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : Manager::ToastManager::Instance()->ToastList)
            if (toast) texts.push_back(toast->text->text);
        return texts;
    }
    static int TipPanels() { return int(Manager::UILayer::GetTipLayer().Children().size()); }
    static void EmptyOneSlot() { Manager::DataManager::BuildCardData()->Current().cardList[7] = ""; }

    Engine::Ref<Manager::MainMenuUI> menu;
};

} // namespace GameTest
