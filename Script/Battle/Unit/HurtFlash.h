#pragma once
#include <memory>
#include <glm/vec4.hpp>
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/Material.h"

namespace Battle {

// A fighter sprite's hurt highlight and low-health blink, on its own material; runs in real time.
class HurtFlash : public Engine::Component {
public:
    static const char* const HurtKeyword;
    static const char* const ColorProperty;

    // Mirrors of what the material shows, for code that only asks.
    bool hurtOn = false;
    glm::vec4 glitterColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The running dying blink; kept after it is stopped.
    Engine::RoutineHandle dying;
    Engine::RoutineHandle hit;
    std::shared_ptr<Engine::Material> mat;

    // Highlights for duration seconds of real time; a new hit restarts the time.
    void OnHit(float duration);
    // Clears the highlight; a running hit still clears it again at its end.
    void Reset() { SetHurt(false); }
    // Blinks red until StopDying.
    void Dying();
    void StopDying();
    // One short grey flash; nothing calls it.
    void Flash();

protected:
    void Start() override { TakeMaterial(); }

private:
    Engine::Material& TakeMaterial();
    void SetHurt(bool on);
    void SetGlitter(glm::vec4 color);
    void ShowGlitter();
    Engine::Routine HitRoutine(float duration);
    Engine::Routine DyingRoutine();
    Engine::Routine FlashRoutine();
};

} // namespace Battle
