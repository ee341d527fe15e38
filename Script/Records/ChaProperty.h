#pragma once
#include <cstdint>
#include "Script/Records/MoveType.h"

namespace Battle {

// A fighter's numeric properties; scaling rounds to the nearest integer, ties to even.
struct ChaProperty {
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t moveSpeed = 0;
    std::int32_t actionSpeed = 0;
    std::int32_t power = 0;
    float bodyRadius = 0.0f;
    float hitRadius = 0.0f;
    MoveType moveType = MoveType::target;

    ChaProperty() = default;
    // The first argument is the move speed, and action speed defaults to 100.
    explicit ChaProperty(std::int32_t moveSpeed, std::int32_t hp = 0, std::int32_t power = 0, std::int32_t attack = 0,
                         std::int32_t actionSpeed = 100, float bodyRadius = 0.0f, float hitRadius = 0.0f,
                         MoveType moveType = MoveType::target);

    static const ChaProperty zero;
    static const ChaProperty one;

    void Zero(MoveType type = MoveType::target);

    friend ChaProperty operator+(const ChaProperty& a, const ChaProperty& b);
    friend ChaProperty operator-(const ChaProperty& a, const ChaProperty& b);
    friend ChaProperty operator*(const ChaProperty& a, float b);
    // b is a relative bonus: 0 means x1, and it never shrinks a value below a ten-thousandth.
    friend ChaProperty operator*(const ChaProperty& a, const ChaProperty& b);
    bool operator==(const ChaProperty&) const = default;
};

// Single-precision product, then round half to even.
std::int32_t ScaleRoundEven(std::int32_t value, float factor);

} // namespace Battle
