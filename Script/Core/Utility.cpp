#include "Script/Core/Utility.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace GameUtility {

Engine::SystemRandom& Utility::random() {
    static Engine::SystemRandom generator;
    return generator;
}

glm::vec3 Utility::RotatePoint(glm::vec3 vector, glm::vec3 center, float angle) {
    glm::vec3 d = vector - center;
    glm::vec3 r = RotateZ(d, glm::radians(angle));
    return {center.x + r.x, center.y + r.y, r.z};
}

glm::vec3 Utility::RotateZ(glm::vec3 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, c * v.y + s * v.x, v.z};
}

} // namespace GameUtility
