#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

#include <vector>

namespace Engine {

class ToggleGroup;

// An on/off control; its mark graphic shows while on. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void DeclareFields(FieldList<Toggle>& fields);

    // Mark shown while on.
    Ref<Graphic> graphic;
    // Called with the new value, only when the value changes.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowMark();

    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
public:
    static void DeclareFields(FieldList<ToggleGroup>& fields);

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the others off after toggle turned on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With switching off disallowed, turns the first toggle on when none is.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Engine
