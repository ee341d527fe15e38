/*
 * Generates random numbers and hands out the seeds behind them. One shared SeedSource holds a base
 * and a stream counter; each seed is the base, or the clock before SeedAll has run, mixed with a
 * stream number. Random expands such a seed into its four state words, and every draw goes through
 * NextBits.
 */
#include "Engine/Core/Random.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct SeedSource {
    bool seeded = false;
    std::uint64_t base = 0;
    std::uint64_t nextStream = 1;  // stream 0 is the global engine generator
};

SeedSource& Source() {
    static SeedSource source;
    return source;
}

// Multiplying by an odd constant keeps different streams apart for one base; stream 0 leaves the
// base as it is before mixing.
std::uint64_t Derive(std::uint64_t base, std::uint64_t stream) {
    std::uint64_t state = base ^ (stream * 0xD1B54A32D192ED03ull);
    return SplitMix(state);
}

std::uint64_t ClockSeed() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now);
}

} // namespace

std::uint64_t DefaultSeedForStream(std::uint64_t stream) {
    SeedSource& source = Source();
    return Derive(source.seeded ? source.base : ClockSeed(), stream);
}

std::uint64_t NextDefaultSeed() { return DefaultSeedForStream(Source().nextStream++); }

void SeedAll(std::uint64_t seed) {
    SeedSource& source = Source();
    source.seeded = true;
    source.base = seed;
    // Restarting at stream 1 gives generators constructed after this call, in the same order, the
    // same seeds on each run.
    source.nextStream = 1;
    Random::Global().Seed(Derive(seed, 0));
    SystemRandom::ReseedDefaults();
}

Random::Random() { Seed(NextDefaultSeed()); }

void Random::Seed(std::uint64_t seed) {
    std::uint64_t state = seed;
    std::uint64_t a = SplitMix(state), b = SplitMix(state);
    _x = std::uint32_t(a);
    _y = std::uint32_t(a >> 32);
    _z = std::uint32_t(b);
    _w = std::uint32_t(b >> 32);
    if ((_x | _y | _z | _w) == 0) _w = 1;  // the all-zero state never leaves zero
}

std::uint32_t Random::NextBits() {
    std::uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
    return _w;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since the full int range spans 4294967295 and would overflow an
    // int.
    std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    // Rejection keeps the draw uniform for spans that do not divide 2^32.
    std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
    // With a span of 6, 2^32 leaves a remainder of 4, so the limit is 4294967292 and the top four
    // draws are retried.
    std::uint64_t bits;
    do bits = NextBits();
    while (bits >= limit);
    return int(std::int64_t(min) + std::int64_t(bits % span));
}

float Random::Value() {
    // Keeps 23 bits, which a float holds exactly, so all ones divide to exactly 1.
    return float(NextBits() & 0x7FFFFFu) / float(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    float value = min + (max - min) * Value();
    // Guard the top end against rounding past max.
    if (min <= max) return std::fmin(std::fmax(value, min), max);
    // Reversed bounds land here: Range(5, 2) is clamped between 2 and 5.
    return std::fmin(std::fmax(value, max), min);
}

glm::vec3 Random::InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls inside; about 52% do, so the loop is short
    // and the points stay uniform.
    while (true) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Random& Random::Global() {
    static Random global(Derive(Source().seeded ? Source().base : ClockSeed(), 0));
    return global;
}

} // namespace Engine
