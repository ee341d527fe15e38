/*
 * Keeps an on/off state, shows it through the alpha of a mark graphic and keeps it in step with an
 * optional group. Clicks and both public setters end in Set, which applies the group's rule,
 * stores the value, updates the mark, has the group switch the others off and then raises the
 * event. Group membership follows the enabled state.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Core/Reflection.h"
#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Toggle)

void Toggle::DeclareFields(FieldList<Toggle>& fields) {
    Selectable::DeclareFields(fields);
    fields.Add("isOn", &Toggle::_isOn).Add("graphic", &Toggle::graphic).Add("group", &Toggle::_group);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowMark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
        // Passing false keeps this silent: toggles switched off because this one was enabled raise
        // no change event.
        if (_isOn) group->NotifyToggleOn(*this, false);
    }
    ShowMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    _group = Ref<ToggleGroup>(group);
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    // A disabled toggle is not bound by its group, so it can go off even as the last one on.
    ToggleGroup* group = IsActiveAndEnabled() ? _group.Get() : nullptr;
    // The last toggle on in a group that must keep one stays on.
    if (!on && group && !group->allowSwitchOff) {
        auto active = group->ActiveToggles();
        if (active.size() == 1 && active.front() == this) return;
    }
    // Stored before the group is told, so listeners of the toggles switched off already see this
    // one on.
    _isOn = on;
    ShowMark();
    if (on && group) group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) {
        Color tint = mark->CanvasColor();
        tint.a = _isOn ? 1.0f : 0.0f;
        mark->SetCanvasColor(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

} // namespace Engine
