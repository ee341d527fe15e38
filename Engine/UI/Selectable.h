#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

template <typename T> class FieldList;

// Tints of a selectable's target graphic per state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    static void DeclareFields(FieldList<ColorBlock>& fields);
};

// Base of controls the player presses: interactable or not, and tinted while pressed or disabled.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void DeclareFields(FieldList<Selectable>& fields);

    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and active.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTint();

private:
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine
