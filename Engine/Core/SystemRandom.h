#pragma once
#include <cstdint>

namespace Engine {

// Class-library style generator: Next() in [0, int max), Next(n) in [0, n), Next(a, b) in [a, b),
// NextDouble() in [0, 1). Default-constructed ones follow SeedAll.
class SystemRandom {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed);
    ~SystemRandom();
    SystemRandom(const SystemRandom&) = delete;
    SystemRandom& operator=(const SystemRandom&) = delete;

    void Seed(std::uint64_t seed);

    int Next();
    // Throws std::invalid_argument for a negative bound.
    int Next(int maxExclusive);
    // Throws std::invalid_argument when minInclusive > maxExclusive.
    int Next(int minInclusive, int maxExclusive);
    double NextDouble();

    // Called by SeedAll: re-seeds every default-seeded generator still alive, numbered in
    // creation order, so a run is reproducible whatever was constructed before the seed was set.
    static void ReseedDefaults();

private:
    std::uint64_t NextBits();
    std::uint64_t Below(std::uint64_t bound);

    std::uint64_t _state[4] = {};
    bool _defaultSeeded = false;
    std::uint64_t _ordinal = 0;
};

} // namespace Engine
