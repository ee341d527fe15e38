/*
 * Tweens a card's x scale on the current scene's clock, or without a scene sets the end width and
 * calls finished at once. Going from 1 to -1, t = 0.5 gives width 0.
 */
#include "Battle/Unit/CardView.h"
#include "Battle/BattleScene.h"

namespace Battle {

void CardView::Flip(float end, float duration, std::function<void()> finished) {
    BattleScene* scene = BattleScene::Current();
    if (!scene) {
        localScale.x = end;
        if (finished) finished();
        return;
    }
    CardView* self = this;
    const float start = localScale.x;
    scene->clock.Tween(ObjectRef(this), duration, Ease::OutQuad,
                       [self, start, end](float t) { self->localScale.x = start + (end - start) * t; }, std::move(finished),
                       "flip");
}

} // namespace Battle
