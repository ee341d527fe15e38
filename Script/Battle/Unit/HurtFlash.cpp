#include "Battle/Unit/HurtFlash.h"
#include "Battle/Core/Timers.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Battle::HurtFlash, "HurtFlash")

namespace Battle {

void HurtFlash::OnHit(float duration) {
    hurtOn = true;
    const int generation = ++_hitGeneration;
    HurtFlash* self = this;
    Timers::After(this, duration, true, [self, generation] {
        if (self->_hitGeneration == generation) self->hurtOn = false;
    });
}

} // namespace Battle
