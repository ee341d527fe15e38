/*
 * Drives a slider either by a timed linear fill or by a direct value. The fill is a tween
 * registered under the slider, which is how the methods find and stop it.
 */
#include "Script/UI/Hud/ActionBar.h"
#include <stdexcept>
#include "Engine/Tween/TweenManager.h"

ENGINE_REGISTER_TYPE(ActionBar)

void ActionBar::UpdateValue(float toNextAction) {
    Engine::Slider* slider = actionBar.Get();
    if (!slider) return;
    // The earlier fill has to end before the reset, or two tweens would write to one slider.
    Engine::TweenManager::CompleteByTarget(slider, false);
    slider->SetValue(0.0f);
    // Over 2 seconds, the bar stands at 0.5 after 1 second.
    Engine::TweenManager::To<float>(
        slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, 1.0f, toNextAction)
        .SetEase(Engine::Ease::Linear);
}

void ActionBar::SetValue(float value) {
    Engine::Slider* slider = actionBar.Get();
    // The bar's template carries its slider; one without it is a fault of the content.
    if (!slider) throw std::runtime_error("ActionBar: no slider on '" + Name() + "'");
    Engine::TweenManager::CompleteByTarget(slider, false);
    slider->SetValue(value);
}

void ActionBar::PauseActionBar() {
    if (Engine::Slider* slider = actionBar.Get()) Engine::TweenManager::PauseByTarget(slider);
}
