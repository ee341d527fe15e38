#pragma once
#include "Engine/Core/Component.h"

// A HUD action or cast bar: a slider filled over the time to the next action.
class ActionBar : public Engine::Component {
public:
    bool hasSlider = true;
    float value = 0.0f;

    // Restarts the slider at 0 and fills it linearly over toNextAction seconds.
    void UpdateValue(float toNextAction);
    void SetValue(float newValue);
};
