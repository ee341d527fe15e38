#pragma once
#include <algorithm>
#include <cstdint>

namespace Battle {

// An amount by kind; positive parts harm, negative parts heal.
struct Damage {
    std::int32_t physics = 0;
    std::int32_t magic = 0;
    std::int32_t bullet = 0;

    Damage() = default;
    explicit Damage(std::int32_t physics, std::int32_t magic = 0, std::int32_t bullet = 0)
        : physics(physics), magic(magic), bullet(bullet) {}

    // The harm (asHeal false) or the heal, a value <= 0 (asHeal true).
    std::int32_t Overall(bool asHeal = false) const;
    std::int32_t Max() const { return std::max({physics, magic, bullet}); }
    Damage Clone() const { return *this; }
    void Clamp();
    bool IsZero() const { return physics == 0 && magic == 0 && bullet == 0; }
    // Adds d to the harmful parts only.
    void Add(std::int32_t d);

    friend Damage operator+(const Damage& a, const Damage& b) {
        return Damage(a.physics + b.physics, a.magic + b.magic, a.bullet + b.bullet);
    }
    friend Damage operator-(const Damage& a, std::int32_t b) { return Damage(a.physics - b, a.magic - b, a.bullet - b); }
    // Each part rounds up after a single-precision product.
    friend Damage operator*(const Damage& a, float b);
    friend Damage operator*(const Damage& a, std::int32_t b) { return Damage(a.physics * b, a.magic * b, a.bullet * b); }
    bool operator==(const Damage&) const = default;
};

} // namespace Battle
