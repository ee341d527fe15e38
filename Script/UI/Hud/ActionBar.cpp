#include "UI/Hud/ActionBar.h"
#include "Engine/Tween/TweenManager.h"

void ActionBar::UpdateValue(float toNextAction) {
    if (!hasSlider) return;
    Engine::TweenManager::CompleteByTarget(this);
    value = 0.0f;
    ActionBar* self = this;
    Engine::TweenManager::To<float>(this, [self] { return self->value; }, [self](float v) { self->value = v; }, 1.0f,
                                    toNextAction)
        .SetEase(Engine::Ease::Linear);
}

void ActionBar::SetValue(float newValue) {
    Engine::TweenManager::CompleteByTarget(this);
    value = newValue;
}
