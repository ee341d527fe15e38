/*
 * Converts between Euler angles in degrees and quaternions, with ToEuler passing each angle
 * through WrapDegrees.
 */
#include "Engine/Math/Rotation.h"

#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace Engine::Rotation {

glm::quat FromEuler(const glm::vec3& degrees) {
    glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

glm::vec3 ToEuler(const glm::quat& rotation) {
    float y = 0, x = 0, z = 0;
    // The Y, X, Z extraction must match the product order in FromEuler, or the angles would not
    // rebuild the same rotation.
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

float WrapDegrees(float degrees) {
    // The remainder keeps the sign of its input, so -450 gives -90 and then 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Round trips through a quaternion leave tiny residues; keep 0 as 0 rather than 359.9999.
    if (wrapped < 1e-4f || 360.0f - wrapped < 1e-4f) wrapped = 0.0f;
    return wrapped;
}

} // namespace Engine::Rotation
