/*
 * Holds a value within a range and mirrors it in the anchors of the fill and handle. Pointer input
 * becomes a fraction of the sliding area, then a value, and goes through Set like the public
 * setters, so limits, rounding and notification are handled in one place.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Slider)

void Slider::DeclareFields(FieldList<Slider>& fields) {
    Selectable::DeclareFields(fields);
    fields.Add("fillRect", &Slider::fillRect)
        .Add("handleRect", &Slider::handleRect)
        .Add("direction", &Slider::direction)
        .Add("minValue", &Slider::minValue)
        .Add("maxValue", &Slider::maxValue)
        .Add("wholeNumbers", &Slider::wholeNumbers)
        .Add("value", &Slider::_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a loaded value within the limits without telling listeners.
    Set(_value, false);
    UpdateVisuals();
}

float Slider::Value() const { return _value; }
void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

void Slider::Set(float value, bool notify) {
    // The limits may be given in descending order, but std::clamp needs them ascending.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    float clamped = std::clamp(value, low, high);
    if (wholeNumbers) clamped = std::round(clamped);
    if (clamped == _value) {
        // The range or direction may have changed though the value did not, so the visuals are
        // still refreshed.
        UpdateVisuals();
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // At 0.3, a reversed fill spans 0.7..1 and a normal one 0..0.3.
        if (Reversed()) min[axis] = 1.0f - n;
        else max[axis] = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        min[axis] = max[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The area the handle (or else the fill) slides in.
    RectTransform* area = handleRect ? handleRect->ParentRect() : fillRect ? fillRect->ParentRect() : nullptr;
    if (!area) area = &FastCastRef<RectTransform>(GetTransform());
    auto local = area->ScreenPointToLocal(data.position, data.pressEventCamera);
    if (!local) return;
    Rect rect = area->GetRect();
    int axis = Axis();
    float extent = rect.Size()[axis];
    if (extent <= 0.0f) return;
    // With the area starting at -50 and 200 long, a pointer at 0 gives 0.25; beyond either end it
    // sticks to that end.
    float n = std::clamp(((*local)[axis] - rect.Min()[axis]) / extent, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

// Lets the handle follow the pointer from the smallest movement.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

} // namespace Engine
