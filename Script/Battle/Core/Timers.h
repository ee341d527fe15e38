#pragma once
#include <functional>
#include <string>
#include <glm/vec3.hpp>
#include "Engine/Core/Object.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Battle {

// The battle's timed steps outside the fixed step, on the engine's scheduler and tweens.
class Timers {
public:
    // After scaled (or real) seconds; dropped when the owner is destroyed first (owner may be null).
    static void After(const Engine::Object* owner, float seconds, bool realTime, std::function<void()> call);
    static void NextFrame(const Engine::Object* owner, std::function<void()> call);
    // Tweens a transform's local position, bound to it.
    static Engine::Tween MoveLocal(Engine::Transform& transform, glm::vec3 target, float duration, Engine::Ease ease,
                                   std::string id = {});
};

} // namespace Battle
