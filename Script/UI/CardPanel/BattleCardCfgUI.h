#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Transform.h"

// The strip of deck-build toggles, labelled from "0"; turning one on outside edit mode makes that build current.
class BattleCardCfgUI : public Engine::Component {
public:
    void SetupList();
    void ItemCallback(Engine::Transform& node, int index);
    void OnSelected(bool isOn, int index);
    // Shows the build in use as the one toggle on, without raising the toggles' events.
    void ShowCurrent();
    // Toggles cannot be changed while the deck is edited.
    void UpdateInteractable(bool mode);

    static void DeclareFields(Engine::FieldList<BattleCardCfgUI>&) {}

protected:
    void Awake() override { SetupList(); }
    void OnEnable() override;
    void OnDisable() override;
};
