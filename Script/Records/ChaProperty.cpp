/*
 * Adds, subtracts and scales property sets field by field. Whole numbers are rounded through
 * ScaleRoundEven, while the two radii stay unrounded floats. Scaling by a plain factor keeps the
 * move type; the operators that take two sets give target.
 */
#include "Script/Records/ChaProperty.h"
#include <algorithm>
#include <cmath>

namespace Battle {

namespace {
constexpr float BonusFloor = -0.9999f;

// A bonus of 0.5 gives 1.5, and -2 is raised to the floor and gives about 0.0001, so the factor
// stays above zero.
float BonusFactor(float bonus) { return 1.0f + std::max(bonus, BonusFloor); }
} // namespace

// 5 times 0.5 is 2.5 and gives 2, while 7 times 0.5 is 3.5 and gives 4. The rounded product must
// fit in 32 bits.
std::int32_t ScaleRoundEven(std::int32_t value, float factor) {
    const float product = static_cast<float>(value) * factor;
    // nearbyint under the default rounding mode takes the even neighbour on exact halves.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(product)));
}

ChaProperty::ChaProperty(std::int32_t moveSpeed, std::int32_t hp, std::int32_t power, std::int32_t attack,
                         std::int32_t actionSpeed, float bodyRadius, float hitRadius, MoveType moveType)
    : hp(hp), attack(attack), moveSpeed(moveSpeed), actionSpeed(actionSpeed), power(power), bodyRadius(bodyRadius),
      hitRadius(hitRadius), moveType(moveType) {}

const ChaProperty ChaProperty::zero = ChaProperty(0, 0, 0, 0, 0, 0.0f, 0.0f, MoveType::target);
const ChaProperty ChaProperty::one = ChaProperty(1, 1, 1, 1, 1, 1.0f, 1.0f, MoveType::target);

void ChaProperty::Zero(MoveType type) {
    *this = zero;
    // Set after the copy, which brings zero's own move type with it.
    moveType = type;
}

ChaProperty operator+(const ChaProperty& a, const ChaProperty& b) {
    return ChaProperty(a.moveSpeed + b.moveSpeed, a.hp + b.hp, a.power + b.power, a.attack + b.attack,
                       a.actionSpeed + b.actionSpeed, a.bodyRadius + b.bodyRadius, a.hitRadius + b.hitRadius,
                       MoveType::target);
}

ChaProperty operator-(const ChaProperty& a, const ChaProperty& b) {
    return ChaProperty(a.moveSpeed - b.moveSpeed, a.hp - b.hp, a.power - b.power, a.attack - b.attack,
                       a.actionSpeed - b.actionSpeed, a.bodyRadius - b.bodyRadius, a.hitRadius - b.hitRadius,
                       MoveType::target);
}

ChaProperty operator*(const ChaProperty& a, float b) {
    return ChaProperty(ScaleRoundEven(a.moveSpeed, b), ScaleRoundEven(a.hp, b), ScaleRoundEven(a.power, b),
                       ScaleRoundEven(a.attack, b), ScaleRoundEven(a.actionSpeed, b), a.bodyRadius * b,
                       a.hitRadius * b, a.moveType);
}

// The operands do not swap: a holds the values, b the bonuses. A whole-number bonus works in full
// steps, so hp 100 with bonus 1 gives 200, and with -1 about 0.01, rounded to 0.
ChaProperty operator*(const ChaProperty& a, const ChaProperty& b) {
    auto scale = [](std::int32_t value, std::int32_t bonus) {
        return ScaleRoundEven(value, BonusFactor(static_cast<float>(bonus)));
    };
    return ChaProperty(scale(a.moveSpeed, b.moveSpeed), scale(a.hp, b.hp), scale(a.power, b.power),
                       scale(a.attack, b.attack), scale(a.actionSpeed, b.actionSpeed),
                       BonusFactor(b.bodyRadius) * a.bodyRadius, BonusFactor(b.hitRadius) * a.hitRadius,
                       MoveType::target);
}

} // namespace Battle
