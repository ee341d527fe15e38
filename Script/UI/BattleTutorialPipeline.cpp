/*
 * Counts one tutorial step as started a second after Play, unless the first step is already
 * finished.
 */
#include "UI/BattleTutorialPipeline.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE(BattleTutorialPipeline)

void BattleTutorialPipeline::Play() {
    if (firstStepFinished) return;
    Invoke([this] { ++_stepsStarted; }, 1.0f);
}
