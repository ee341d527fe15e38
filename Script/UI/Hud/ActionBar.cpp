#include "UI/Hud/ActionBar.h"
#include "Engine/Tween/TweenManager.h"

ENGINE_REGISTER_TYPE(ActionBar)

void ActionBar::UpdateValue(float toNextAction) {
    Engine::Slider* slider = actionBar.Get();
    if (!slider) return;
    Engine::TweenManager::CompleteByTarget(slider, false);
    slider->SetValue(0.0f);
    Engine::TweenManager::To<float>(
        slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, 1.0f, toNextAction)
        .SetEase(Engine::Ease::Linear);
}

void ActionBar::SetValue(float value) {
    // Called from inside battle hooks: a bar without its slider must not end the hook.
    Engine::Slider* slider = actionBar.Get();
    if (!slider) return;
    Engine::TweenManager::CompleteByTarget(slider, false);
    slider->SetValue(value);
}

void ActionBar::PauseActionBar() {
    // Nothing resumes a paused fill, so stopping it in place is the same.
    if (Engine::Slider* slider = actionBar.Get()) Engine::TweenManager::KillByTarget(slider, false);
}
