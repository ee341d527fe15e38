/*
 * Tracks registered toggles and enforces how many may be on. Toggles register themselves when
 * enabled and report when they turn on; the group then switches the others off through their own
 * setters. Since those setters consult allowSwitchOff, the group raises that flag for the duration
 * of its own changes and restores it afterwards.
 */
#include "Engine/UI/ToggleGroup.h"

#include "Engine/Core/Reflection.h"
#include "Engine/UI/Toggle.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(ToggleGroup)

void ToggleGroup::DeclareFields(FieldList<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // References whose toggle is gone are swept out in the same pass.
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because listeners run by SetIsOn may register or unregister toggles and so
    // change the list.
    for (Ref<Toggle> other : std::vector<Ref<Toggle>>(_toggles)) {
        if (!other || other.Get() == &toggle || !other->IsOn()) continue;
        // Plain assignment: the group's rule must not stop the switch-off.
        bool allow = allowSwitchOff;
        allowSwitchOff = true;
        if (notify) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
        allowSwitchOff = allow;
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : _toggles)
        if (toggle && toggle->IsOn()) on.push_back(toggle.Get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = allowSwitchOff;
    // Without this the last toggle still on would refuse to go off.
    allowSwitchOff = true;
    for (Ref<Toggle> toggle : std::vector<Ref<Toggle>>(_toggles)) {
        if (!toggle) continue;
        if (notify) toggle->SetIsOn(false);
        else toggle->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& toggle : _toggles)
        if (toggle) return toggle->SetIsOn(true);
}

} // namespace Engine
