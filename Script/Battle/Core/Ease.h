/*
 * Maps tween progress t, normally 0 to 1, to an eased fraction.
 */
#pragma once
#include <cmath>

namespace Battle {

// Tween curves the battle uses; the default follows the tween facility (quad out).
enum class Ease { Linear, OutQuad, InExpo, OutExpo, InOutBack };

inline float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The formula alone gives about 0.001 at t = 0, so the start is pinned to exactly 0.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutBack: {
        const float c1 = 1.70158f, c2 = c1 * 1.525f;
        // Leaves [0, 1] on purpose: t = 0.25 gives about -0.10 and t = 0.75 about 1.10.
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    }
    }
    return t;
}

} // namespace Battle
