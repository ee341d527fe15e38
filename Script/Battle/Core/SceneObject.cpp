/*
 * Folds a finite angle into [0, 360): -90 is stored as 270.
 */
#include "Battle/Core/SceneObject.h"
#include <cmath>

namespace Battle {

void SceneObject::SetEulerZ(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative can round to exactly 360.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    _rotationZ = wrapped;
}

} // namespace Battle
