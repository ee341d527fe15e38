/*
 * Scales resources field by field, flooring toward minus infinity: 5 times 0.5 gives 2, but 5
 * times -0.5 gives -3.
 */
#include "Script/Battle/Records/ChaResource.h"
#include <cmath>

namespace Battle {

const ChaResource ChaResource::Null = ChaResource(0, 0, 0);

ChaResource operator*(const ChaResource& a, float b) {
    auto scale = [b](std::int32_t value) {
        return static_cast<std::int32_t>(std::floor(static_cast<float>(value) * b));
    };
    return ChaResource(scale(a.hp), scale(a.power), scale(a.stamina));
}

} // namespace Battle
