/*
 * Closes the panel around a button, which is looked up at the click rather than stored in Awake.
 */
#include "Script/UI/Common/PanelCloseButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Script/UI/UIBase.h"

ENGINE_REGISTER_TYPE(PanelCloseButton)

void PanelCloseButton::Awake() {
    if (auto button = GetComponent<Engine::Button>()) {
        // Removing first keeps a single subscription, so one click closes once.
        button->onClick.Remove(this, &PanelCloseButton::Close);
        button->onClick.Add(this, &PanelCloseButton::Close);
    }
}

void PanelCloseButton::Close() {
    if (auto panel = GetComponentInParent<Manager::UIBase>()) panel->Close();
}
