/*
 * Opens the stage by pausing the battle and sliding two halves to y zero, then resumes and starts
 * the tutorial.
 */
#include "Script/Battle/Managers/StageManager.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/UI/Tutorial/BattleTutorialPipeline.h"

ENGINE_REGISTER_TYPE_AS(Battle::StageManager, "StageManager")

namespace Battle {

namespace {
Engine::Tween SlideToZero(Engine::Transform* half) {
    return Engine::TweenManager::To<float>(
               half, [half] { return half->Position().y; },
               [half](float y) {
                   // The position is read afresh on each update, so movement along x and z is
                   // kept.
                   glm::vec3 p = half->Position();
                   p.y = y;
                   half->SetPosition(p);
               },
               0.0f, 1.0f)
        .SetEase(Engine::Ease::InOutBack);
}
} // namespace

void StageManager::Appear() {
    SceneVariants::Pause(true);
    if (top) SlideToZero(top.Get());
    // The callback may run after this object is destroyed; the battle is still resumed, and only
    // the tutorial is skipped.
    Engine::Ref<StageManager> self(this);
    auto arrived = [self] {
        SceneVariants::Pause(false);
        if (self && self->tutorialPipeline) self->tutorialPipeline->Play();
    };
    // Only the bottom half signals arrival. Without it the battle resumes at once, even if the top
    // is still sliding.
    if (bottom)
        SlideToZero(bottom.Get()).OnComplete(arrived);
    else
        arrived();
}

} // namespace Battle
