#include "UI/Hud/ActionBar.h"
#include "Battle/BattleScene.h"

void ActionBar::UpdateValue(float toNextAction) {
    if (!hasSlider) return;
    Battle::BattleScene* scene = Battle::BattleScene::Current();
    if (scene) scene->clock.KillTweens(this, true);
    value = 0.0f;
    if (!scene) return;
    ActionBar* self = this;
    scene->clock.Tween(Battle::ObjectRef(this), toNextAction, Battle::Ease::Linear, [self](float t) { self->value = t; });
}

void ActionBar::SetValue(float newValue) {
    if (Battle::BattleScene* scene = Battle::BattleScene::Current()) scene->clock.KillTweens(this, true);
    value = newValue;
}
