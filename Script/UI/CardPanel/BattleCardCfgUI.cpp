/*
 * Fills a strip with one toggle per deck build and switches the build in use when one is turned
 * on. SetupList runs on Awake, makes the cells from the strip's first child, has ItemCallback wire
 * each of them and then marks the current build. A toggle reports to OnSelected, which saves the
 * switch or falls back to ShowCurrent. While enabled, the component also listens to the editing
 * event of the shared build data to update its toggles.
 */
#include "Script/UI/CardPanel/BattleCardCfgUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Script/Data/DataManager.h"
#include "Script/UI/Common/ProgressSaving.h"
#include "Script/UI/Common/DisabledLook.h"
#include "Script/UI/ListUIHelper.h"

ENGINE_REGISTER_TYPE(BattleCardCfgUI)

using Manager::DataManager;

namespace {

Engine::Ref<Engine::Toggle> ToggleOf(Engine::Transform& node) { return node.GetGameObject().GetComponent<Engine::Toggle>(); }

} // namespace

void BattleCardCfgUI::SetupList() {
    Engine::Transform& strip = GetTransform();
    // The first child is the cell template, so an empty strip cannot be filled.
    if (strip.ChildCount() == 0) return;
    Manager::ListUIHelper::CreateListView(strip, *strip.GetChild(0), DataManager::BuildCardData()->Count(),
                                          [this](Engine::Transform& node, int index) { ItemCallback(node, index); }, true);
    const int current = DataManager::BuildCardData()->currId();
    for (int i = 0; i < strip.ChildCount(); ++i) {
        Engine::Transform& node = *strip.GetChild(i);
        if (!node.GetGameObject().ActiveInHierarchy()) continue;
        // Build ids are compared with sibling positions here and in ShowCurrent, so the cells have
        // to stay in build order with nothing placed before them.
        if (Engine::Ref<Engine::Toggle> toggle = ToggleOf(node)) toggle->SetIsOn(node.GetSiblingIndex() == current);
    }
}

void BattleCardCfgUI::ItemCallback(Engine::Transform& node, int index) {
    Engine::Ref<Engine::Toggle> toggle = ToggleOf(node);
    if (!toggle) return;
    // A cell that is set up again would otherwise keep its old listener and report an earlier
    // index as well.
    toggle->onValueChanged.Clear();
    toggle->onValueChanged.Add([this, index](bool isOn) { OnSelected(isOn, index); });
    // If this raises the event, OnSelected ignores it because isOn is false, so resetting a cell
    // never switches the build.
    toggle->SetIsOn(false);
    if (Engine::Transform* label = node.Find("text"))
        if (Engine::Ref<Engine::Text> text = label->GetGameObject().GetComponent<Engine::Text>()) text->text = std::to_string(index);
}

void BattleCardCfgUI::OnSelected(bool isOn, int index) {
    Data::BattleCardListAsset* builds = DataManager::BuildCardData();
    // Moving from one toggle to another can report both an off and an on; only the on selects a
    // build.
    if (builds->EditMode || !isOn) return;
    // Unsaved, the build in use stays and its toggle is turned back on.
    if (!Manager::ProgressSaving::Apply([&] { builds->ChangeBuildId(index); })) ShowCurrent();
}

void BattleCardCfgUI::ShowCurrent() {
    // With build 2 in use and 4 just pressed, the first pass turns 2 on and the second turns the
    // others off, 4 included.
    const int current = DataManager::BuildCardData()->currId();
    // The current one first: a group that keeps one toggle on refuses to turn off its last.
    for (bool on : {true, false})
        for (Engine::Transform* node : GetTransform().Children())
            if (node->GetGameObject().ActiveInHierarchy() && (node->GetSiblingIndex() == current) == on)
                if (Engine::Ref<Engine::Toggle> toggle = ToggleOf(*node)) toggle->SetIsOnWithoutNotify(on);
}

void BattleCardCfgUI::UpdateInteractable(bool mode) {
    for (Engine::Transform* node : GetTransform().Children())
        if (node->GetGameObject().ActiveInHierarchy())
            if (Engine::Ref<Engine::Toggle> toggle = ToggleOf(*node)) DisabledLook::Apply(*toggle, mode);
}

void BattleCardCfgUI::OnEnable() {
    Data::BattleCardListAsset* builds = DataManager::BuildCardData();
    // Removing before adding leaves a single subscription, so one edit event updates the toggles
    // once.
    builds->editing.Remove(this, &BattleCardCfgUI::UpdateInteractable);
    builds->editing.Add(this, &BattleCardCfgUI::UpdateInteractable);
}

// The build data is shared and would otherwise go on calling this component while it is disabled.
void BattleCardCfgUI::OnDisable() { DataManager::BuildCardData()->editing.Remove(this, &BattleCardCfgUI::UpdateInteractable); }
