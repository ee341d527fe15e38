/*
 * Runs an effect's progress between two values on the current scene's clock.
 */
#include "Battle/Unit/EffectObject.h"
#include "Battle/BattleScene.h"

namespace Battle {

bool EffectObject::Fill(float start, float end, float duration, std::function<void()> finished) {
    // False means that progress is unchanged and finished will not be called, so the caller must
    // go on by itself.
    if (!look.hasSpriteFill) return false;
    progress = start;
    BattleScene* scene = BattleScene::Current();
    if (!scene) return true;
    EffectObject* self = this;
    scene->clock.Tween(ObjectRef(this), duration, Ease::Linear,
                       [self, start, end](float t) { self->progress = start + (end - start) * t; }, std::move(finished),
                       "fill");
    return true;
}

} // namespace Battle
