/*
 * Computes the ease-out curve, so power 2 at t = 0.5 gives 0.75.
 */
#include "Script/DesignerScripts/Timeline/TimeLineTween.h"

#include <cmath>

namespace DesignerScripts {

float TimeLineTween::GetPowOut(float pow, float t) { return 1.0f - std::pow(1.0f - t, pow); }

} // namespace DesignerScripts
