/*
 * Dims the graphics under a locked control and remembers the alpha each had, so unlocking writes
 * back the stored value rather than computing it.
 */
#include "Script/UI/Common/DisabledLook.h"

#include "Engine/Core/GameObject.h"

ENGINE_REGISTER_TYPE(DisabledLook)

void DisabledLook::SetLocked(bool locked) {
    // Without this a second lock would store the dimmed alpha as the original: 1.0 becomes 0.35,
    // then 0.1225, and unlocking would end at 0.35.
    if (locked == _locked) return;
    _locked = locked;
    if (!locked) {
        for (auto& [graphic, alpha] : _dimmed)
            if (graphic) graphic->color.a = alpha;
        _dimmed.clear();
        return;
    }
    Engine::Ref<Engine::Selectable> control = GetComponent<Engine::Selectable>();
    const Engine::Graphic* tinted = control ? control->targetGraphic.Get() : nullptr;
    for (const Engine::Ref<Engine::Graphic>& graphic : GetComponentsInChildren<Engine::Graphic>(true)) {
        // The control's own graphic already takes its disabled tint.
        if (!graphic || graphic.Get() == tinted) continue;
        _dimmed.emplace_back(graphic, graphic->color.a);
        graphic->color.a *= DimmedAlpha;
    }
}

void DisabledLook::Apply(Engine::Selectable& control, bool locked) {
    control.SetInteractable(!locked);
    Engine::Ref<DisabledLook> look = control.GetComponent<DisabledLook>();
    // Unlocking a control that has no look adds none, as nothing was dimmed.
    if (!look && locked) look = control.GetGameObject().AddComponent<DisabledLook>();
    if (look) look->SetLocked(locked);
}
