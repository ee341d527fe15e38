#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <glm/vec3.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/ValueTween.h"

namespace Engine {

// Owns and advances every tween. Tweens read and write their value through a getter/setter pair
// and may be bound to a target object: they die with it, silently. The frame loop calls Update
// with the scaled frame delta after the scheduler, so tweens follow the time scale and freeze at 0.
class TweenManager {
public:
    // Tweens from the value at start to `end` over `duration` seconds (default ease: OutQuad).
    // A duration of 0 or less writes the end value at once; its completion fires in the next
    // Update.
    template <TweenValue T>
    static Tween To(const Object* target, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Register(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end), target, duration);
    }

    // Position shake: strength per axis, vibrato = swings per second, randomness in degrees
    // (0 to 180), fading to nothing when fadeOut. Ends exactly where the position was at start.
    static Tween Shake(const Object* target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true);

    static Sequence CreateSequence(const Object* target = nullptr);

    // Each returns how many tweens it affected. Kill with complete = true jumps to the end and
    // fires the callbacks; Complete fires them only when withCallbacks.
    static int KillByTarget(const Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int CompleteByTarget(const Object* target, bool withCallbacks = true);
    static int CompleteById(const std::string& id, bool withCallbacks = true);
    // Holds the target's running tweens where they are; completing or killing them still works.
    static int PauseByTarget(const Object* target);

    static void Update(float scaledDelta);
    static int ActiveCount();
    static void Reset();

private:
    static Tween Register(std::shared_ptr<TweenCore> core, const Object* target, float duration);
};

} // namespace Engine
