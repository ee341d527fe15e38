#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "Engine/Core/SystemRandom.h"

namespace Engine {

// The engine's generator (xorshift128): int ranges with exclusive top, float ranges with both ends
// included, unit values and points in the unit sphere. Deterministic for a seed.
class Random {
public:
    Random();  // seeded from the global seed source (see SeedAll)
    explicit Random(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Uniform in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Uniform in [min, max], both ends possible.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends possible.
    float Value();
    glm::vec3 InsideUnitSphere();

    std::uint32_t NextBits();

    // The shared instance behind the engine's own random draws.
    static Random& Global();

private:
    std::uint32_t _x = 0, _y = 0, _z = 0, _w = 0;
};

// Seeds the global engine generator and every class-library generator made with a default
// seed (existing and future ones), so a run is reproducible from one number.
void SeedAll(std::uint64_t seed);

// Seed for the next default-seeded engine generator: derived from SeedAll's seed when one was
// given, else from the clock.
std::uint64_t NextDefaultSeed();
// Seed of one numbered stream of the seed source (same rule).
std::uint64_t DefaultSeedForStream(std::uint64_t stream);

} // namespace Engine
