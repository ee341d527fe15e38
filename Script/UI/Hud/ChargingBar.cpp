/*
 * Resets a slider to zero and tweens it to a given value.
 */
#include "Script/UI/Hud/ChargingBar.h"
#include "Engine/Tween/TweenManager.h"

ENGINE_REGISTER_TYPE(ChargingBar)

void ChargingBar::UpdateValue(float target, float duration) {
    Engine::Slider* bar = slider.Get();
    if (!bar) return;
    bar->SetValue(0.0f);
    // The tween reads and writes the slider directly and captures nothing of this component.
    Engine::TweenManager::To<float>(bar, [bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); }, target,
                                    duration);
}
