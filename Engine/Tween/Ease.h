#pragma once

namespace Engine {

// Easing curves of the tween manager; OutQuad is the default.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InExpo, OutExpo, InOutBack };

// Eased progress for t in [0, 1] (clamped); 0 maps to 0 and 1 to 1 for every ease.
float Evaluate(Ease ease, float t);

} // namespace Engine
