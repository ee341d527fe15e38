#pragma once

namespace Engine::Smoothing {

// Critically damped move of current toward target that settles in about smoothTime seconds;
// velocity is the caller's state between calls. Never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Equal within a millionth of the larger magnitude, or within a few smallest floats near zero.
bool Approximately(float a, float b);

} // namespace Engine::Smoothing
