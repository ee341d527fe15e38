#pragma once
#include <glm/vec3.hpp>

namespace Battle {

// A forced move: a whole displacement spread over a time.
class MovePreorder {
public:
    glm::vec3 velocity{0.0f};
    float inTime = 0.0f;
    float duration = 0.0f;

    MovePreorder(glm::vec3 velocity, float duration) : velocity(velocity), inTime(duration), duration(duration) {}

    // Spends time from the remaining duration; nothing calls it.
    glm::vec3 VeloInTime(float time) {
        duration = time >= duration ? 0.0f : duration - time;
        return inTime <= 0.0f ? velocity : velocity / inTime;
    }
};

} // namespace Battle
