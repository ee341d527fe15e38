/*
 * Turns tab toggles into pages. A toggle's object name is its page number, which selects the page
 * to make, show or hide under the container. Start looks the container up before it hooks the
 * toggles, because hooking them can already create a page. Separately, while the menu is enabled
 * it listens to the deck builds' editing event and passes the mode on to the look of the tabs.
 */
#include "Script/UI/MainMenu/MainMenuUI.h"

#include <charconv>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Script/Data/DataManager.h"
#include "Script/UI/Common/DisabledLook.h"

ENGINE_REGISTER_TYPE_AS(Manager::MainMenuUI, "MainMenuUI")

namespace Manager {

void MainMenuUI::Start() {
    Engine::Ref<Engine::GameObject> content = Engine::GameObject::Find("panel-content");
    if (content) panelContainer = Engine::Ref<Engine::Transform>(&content->GetTransform());
    else Engine::Log::Error("MainMenuUI: the scene has no active \"panel-content\"");
    Rigist();
}

void MainMenuUI::OnEnable() {
    // The reference is kept so that OnDisable unsubscribes from the same object that was
    // subscribed here.
    _builds = Engine::Ref<Data::BattleCardListAsset>(DataManager::BuildCardData());
    if (!_builds) return;
    // Removing before adding keeps a single subscription however often the menu is enabled.
    _builds->editing.Remove(this, &MainMenuUI::UpdateInteractable);
    _builds->editing.Add(this, &MainMenuUI::UpdateInteractable);
}

void MainMenuUI::OnDisable() {
    if (_builds) _builds->editing.Remove(this, &MainMenuUI::UpdateInteractable);
}

void MainMenuUI::Rigist() {
    for (const Engine::Ref<Engine::Toggle>& toggle : GetComponentsInChildren<Engine::Toggle>()) {
        Engine::Ref<MainMenuUI> self(this);
        Engine::Ref<Engine::Toggle> tab = toggle;
        // Both references are tested when the event fires, not when the listener is added.
        toggle->onValueChanged.Add([self, tab](bool) {
            if (self && tab) self->OnToggleChange(*tab);
        });
        // The listener is already attached, so a tab that was on reports its change to off here,
        // and ShowPanel can make its page during start.
        toggle->SetIsOn(false);
    }
}

void MainMenuUI::OnToggleChange(Engine::Toggle& toggle) {
    const std::string& name = toggle.GetGameObject().Name();
    int page = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), page);
    // The whole name must be a number: "1" selects page 1, while "1a" leaves characters over and
    // "tab" does not parse, so both are ignored.
    if (error != std::errc() || end != name.data() + name.size()) return;
    const bool isOn = toggle.IsOn();
    switch (page) {
    case 0: ShowCharacterPanel(isOn); break;
    case 1: ShowCardPanel(isOn); break;
    case 2: ShowLevelPanel(isOn); break;
    default: return;
    }
    // A tab going off hides just its own page; the others are touched only when a tab comes on.
    if (isOn) HideOtherPages(page);
}

void MainMenuUI::HideOtherPages(int shownPage) {
    // The page made while its tab was set off at start has no off event left to hide it, so a
    // tab coming on hides every other page; otherwise two pages would be drawn over each other.
    Engine::Ref<Engine::Transform>* pages[] = {&characterPanel, &cardPanel, &levelPanel};
    // The array position must equal the page number used in OnToggleChange, or the page just shown
    // would be hidden.
    for (int i = 0; i < 3; ++i)
        if (i != shownPage && *pages[i]) (*pages[i])->GetGameObject().SetActive(false);
}

void MainMenuUI::ShowPanel(Engine::Ref<Engine::Transform>& page, const std::string& templatePath, bool isOn) {
    if (page) {
        page->GetGameObject().SetActive(isOn);
        return;
    }
    if (!panelContainer) return;
    Engine::Ref<Engine::GameObject> original = Engine::Resources::Load<Engine::GameObject>(templatePath);
    // The page reference stays empty after a failed load, so the next change of this tab tries
    // again and warns again.
    if (!original) {
        Engine::Log::Warning("MainMenuUI: no page template at \"" + templatePath + "\" yet; the tab shows nothing");
        return;
    }
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*original, panelContainer.Get(), false);
    if (copy) page = Engine::Ref<Engine::Transform>(&copy->GetTransform());
}

void MainMenuUI::UpdateInteractable(bool mode) {
    Engine::Transform& bar = GetTransform();
    for (int i = 0; i < bar.ChildCount(); ++i) {
        Engine::GameObject& child = bar.GetChild(i)->GetGameObject();
        // Only direct children that are active get the new look; a tab hidden at this moment keeps
        // its old one.
        if (!child.ActiveInHierarchy()) continue;
        if (Engine::Ref<Engine::Toggle> toggle = child.GetComponent<Engine::Toggle>()) DisabledLook::Apply(*toggle, mode);
    }
}

} // namespace Manager
