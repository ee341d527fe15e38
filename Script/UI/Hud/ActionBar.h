#pragma once
#include "Battle/Core/SceneObject.h"

// A HUD action or cast bar: a slider filled over the time to the next action.
class ActionBar : public Battle::SceneObject {
public:
    using SceneObject::SceneObject;

    bool hasSlider = true;
    float value = 0.0f;

    // Restarts the slider at 0 and fills it linearly over toNextAction seconds.
    void UpdateValue(float toNextAction);
    void SetValue(float newValue);
};
