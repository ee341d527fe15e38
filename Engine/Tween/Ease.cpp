/*
 * Turns raw tween progress into eased progress, with one closed formula per curve and no stored
 * state.
 */
#include "Engine/Tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Overshoot of the back ease (about 10 %).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
} // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad:
        if (t < 0.5f) return 2.0f * t * t;
        // Meets the first half at t = 0.5: -1 + (4 - 1) * 0.5 = 0.5, the same as 2 * 0.25.
        return -1.0f + (4.0f - 2.0f * t) * t;
    // The power is still about 0.001 at t = 0, hence the exact 0 there.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutBack: {
        float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
        u -= 2.0f;
        return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
    }
    }
    return t;
}

} // namespace Engine
