#pragma once
#include <cstdint>
#include <memory>

namespace Battle {

// Spendable resources: current health, power (the card pool on a side's body) and stamina.
// Shared by reference; the operators always build a new record.
class ChaResource {
public:
    std::int32_t hp = 0;
    std::int32_t power = 0;
    std::int32_t stamina = 0;

    // The second argument is the power.
    explicit ChaResource(std::int32_t hp = 0, std::int32_t ammo = 0, std::int32_t stamina = 0)
        : hp(hp), power(ammo), stamina(stamina) {}

    static const ChaResource Null;

    void Zero() { hp = power = stamina = 0; }
    bool Enough(const ChaResource& requirement) const {
        return hp >= requirement.hp && power >= requirement.power && stamina >= requirement.stamina;
    }

    friend ChaResource operator+(const ChaResource& a, const ChaResource& b) {
        return ChaResource(a.hp + b.hp, a.power + b.power, a.stamina + b.stamina);
    }
    // Each field rounds down after a single-precision product.
    friend ChaResource operator*(const ChaResource& a, float b);
    friend ChaResource operator*(float b, const ChaResource& a) { return a * b; }
    friend ChaResource operator-(const ChaResource& a, const ChaResource& b) { return a + b * -1.0f; }
    bool SameAs(const ChaResource& other) const {
        return hp == other.hp && power == other.power && stamina == other.stamina;
    }
};

using ChaResourceRef = std::shared_ptr<ChaResource>;

} // namespace Battle
