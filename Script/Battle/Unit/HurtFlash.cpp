#include "Battle/Unit/HurtFlash.h"
#include "Battle/BattleScene.h"

namespace Battle {

void HurtFlash::OnHit(float duration) {
    hurtOn = true;
    const int generation = ++_hitGeneration;
    if (BattleScene* scene = BattleScene::Current()) {
        HurtFlash* self = this;
        scene->clock.After(duration, [self, generation] {
            if (self->_hitGeneration == generation) self->hurtOn = false;
        }, owner, true, "HurtFlash.OnHit");
    }
}

} // namespace Battle
