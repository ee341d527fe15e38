#pragma once

namespace DesignerScripts {

// Easing curves for timeline scripts that move things over an event's span.
class TimeLineTween {
public:
    // Ease-out of the given power: 1 - (1 - t)^pow, so 0 at t = 0 and 1 at t = 1; nothing calls it.
    static float GetPowOut(float pow, float t);
};

} // namespace DesignerScripts
