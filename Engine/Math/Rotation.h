#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine::Rotation {

// Euler angles in degrees, applied z first, then x, then y (the usual order for a y-up scene).
glm::quat FromEuler(const glm::vec3& degrees);

// Inverse of FromEuler; each angle lands in [0, 360).
glm::vec3 ToEuler(const glm::quat& rotation);

// Wraps an angle in degrees into [0, 360), snapping float noise near a whole turn to 0.
float WrapDegrees(float degrees);

} // namespace Engine::Rotation
