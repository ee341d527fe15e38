/*
 * Moves a value smoothly towards a target and compares floats with a tolerance. The caller keeps
 * velocity between SmoothDamp calls, as each step reads and updates it.
 */
#include "Engine/Math/Smoothing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Smoothing {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Padé approximation of exp(-x), good for the small steps of a frame.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Rising from 0 to 10, a result of 10.2 has passed the target, so it becomes 10 and the motion
    // stops.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

bool Approximately(float a, float b) {
    // The tiny floor keeps the tolerance above zero, so 0 and 0 pass the strict comparison.
    const float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

} // namespace Engine::Smoothing
