#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Slider.h"

// A display action or cast bar: a slider filled over the time to the next action.
class ActionBar : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> actionBar;

    // Ends any running fill, restarts at 0 and fills linearly to 1 over toNextAction seconds.
    void UpdateValue(float toNextAction);
    // Ends any running fill and shows value at once; throws when the bar has no slider.
    void SetValue(float value);
    // Holds the running fill where it is (a later UpdateValue or SetValue still completes it); nothing calls it.
    void PauseActionBar();

    static void DeclareFields(Engine::FieldList<ActionBar>& f) { f.Add("actionBar", &ActionBar::actionBar); }
};
