/*
 * Keeps the pressed and interactable state of a control and shows it as a tint on its target
 * graphic. Each change of state here ends in UpdateTint, which picks the colour afresh from the
 * two flags.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"

namespace Engine {

void ColorBlock::DeclareFields(FieldList<ColorBlock>& fields) {
    fields.Add("normalColor", &ColorBlock::normalColor)
        .Add("pressedColor", &ColorBlock::pressedColor)
        .Add("disabledColor", &ColorBlock::disabledColor);
}

void Selectable::DeclareFields(FieldList<Selectable>& fields) {
    fields.Add("interactable", &Selectable::_interactable)
        .Add("targetGraphic", &Selectable::targetGraphic)
        .Add("colors", &Selectable::colors);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
    // A release may not arrive while disabled, so the press is dropped here and cannot reappear on
    // enabling.
    _pressed = false;
    UpdateTint();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) _pressed = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const { return _interactable && IsActiveAndEnabled(); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not guarded by IsInteractable, so a press ends even if the control was switched off
    // meanwhile.
    _pressed = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // Disabled outranks pressed.
    Color tint = !_interactable ? colors.disabledColor : _pressed ? colors.pressedColor : colors.normalColor;
    graphic->SetCanvasColor(tint);
}

} // namespace Engine
