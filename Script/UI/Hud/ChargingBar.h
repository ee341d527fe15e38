#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Slider.h"

// A charge bar: a slider filled from 0 to a target over a duration.
class ChargingBar : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> slider;

    void UpdateValue(float target, float duration);
    void OnValueChanged() {}

    static void DeclareFields(Engine::FieldList<ChargingBar>& f) { f.Add("slider", &ChargingBar::slider); }
};
