#pragma once
#include <glm/vec4.hpp>
#include "Engine/Core/Component.h"

namespace Battle {

// A fighter sprite's hurt highlight.
class HurtFlash : public Engine::Component {
public:
    bool hurtOn = false;
    // The low-health blink, on until stopped.
    bool dying = false;
    glm::vec4 glitterColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Highlights for duration seconds of real time; a new hit restarts the time.
    void OnHit(float duration);
    void Reset() { hurtOn = false; }
    void Dying() { dying = true; }
    void StopDying() { dying = false; }

private:
    int _hitGeneration = 0;
};

} // namespace Battle
