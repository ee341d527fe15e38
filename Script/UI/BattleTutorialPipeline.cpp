#include "UI/BattleTutorialPipeline.h"
#include "Battle/BattleScene.h"

void BattleTutorialPipeline::Play() {
    if (_firstStepFinished) return;
    Battle::BattleScene* scene = Battle::BattleScene::Current();
    if (!scene) return;
    scene->clock.After(1.0f, [this] { ++_stepsStarted; }, nullptr, false, "BattleTutorialPipeline.Play");
}
