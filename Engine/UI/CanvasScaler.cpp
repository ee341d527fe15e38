/*
 * Turns a screen size into one canvas scale by blending the width and height ratios as logarithms.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(CanvasScaler)

void CanvasScaler::DeclareFields(FieldList<CanvasScaler>& fields) {
    fields.Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
    // Sizes of zero or less have no usable logarithm, so they leave the scale at 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // At twice the reference width, equal height and match 0.5, the logarithms 1 and 0 blend to
    // 0.5, giving about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Engine
