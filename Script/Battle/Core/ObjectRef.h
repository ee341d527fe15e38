#pragma once
#include <cmath>
#include <glm/vec3.hpp>
#include "Engine/Core/GameObject.h"

namespace Battle {

// Scene objects the battle passes around: fighters, bullets, area effects, effects.
using ObjectRef = Engine::Ref<Engine::GameObject>;

// The board's angle about z, in degrees within [0, 360).
inline float EulerZ(const Engine::GameObject& object) {
    float z = std::fmod(object.GetTransform().EulerAngles().z, 360.0f);
    if (z < 0.0f) z += 360.0f;
    return z >= 360.0f ? 0.0f : z;
}

inline void SetEulerZ(Engine::GameObject& object, float degrees) {
    glm::vec3 euler = object.GetTransform().LocalEulerAngles();
    euler.z = degrees;
    object.GetTransform().SetLocalEulerAngles(euler);
}

inline glm::vec3 LocalPosition(const Engine::GameObject& object) { return object.GetTransform().LocalPosition(); }
inline void SetLocalPosition(Engine::GameObject& object, glm::vec3 position) { object.GetTransform().SetLocalPosition(position); }

} // namespace Battle
