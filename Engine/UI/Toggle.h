#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"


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

} // namespace Engine
