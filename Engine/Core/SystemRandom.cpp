/*
 * Generates random numbers with xoshiro256**, its four state words filled from one seed. Each
 * public draw goes through NextBits, and the integer ones also through Below, which keeps the
 * range even. Default-constructed generators enter themselves in a live list, from which
 * ReseedDefaults renumbers and reseeds them.
 */
#include "Engine/Core/SystemRandom.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<SystemRandom*>& DefaultSeeded() {
    static std::vector<SystemRandom*> live;
    return live;
}

std::uint64_t g_nextOrdinal = 0;

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t Mix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

// Class-library generators draw from their own block of seed streams.
constexpr std::uint64_t kStreamBlock = std::uint64_t(1) << 40;

SystemRandom::SystemRandom() : _defaultSeeded(true), _ordinal(g_nextOrdinal++) {
    Seed(DefaultSeedForStream(kStreamBlock + _ordinal));
    DefaultSeeded().push_back(this);
}

SystemRandom::SystemRandom(std::uint64_t seed) { Seed(seed); }

SystemRandom::~SystemRandom() {
    if (!_defaultSeeded) return;
    auto& live = DefaultSeeded();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Ordinals restart from list position. If the second of three generators is gone, the third
// becomes number 1 and the next one created gets 2.
void SystemRandom::ReseedDefaults() {
    auto& live = DefaultSeeded();
    for (std::size_t i = 0; i < live.size(); ++i) {
        live[i]->_ordinal = i;
        live[i]->Seed(DefaultSeedForStream(kStreamBlock + i));
    }
    g_nextOrdinal = live.size();
}

// Each Mix call advances the local state, so even a seed of 0 gives four different words and not
// the all-zero state, in which xoshiro would stay stuck.
void SystemRandom::Seed(std::uint64_t seed) {
    std::uint64_t state = seed;
    for (std::uint64_t& word : _state) word = Mix(state);
}

std::uint64_t SystemRandom::NextBits() {
    // xoshiro256**
    std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

std::uint64_t SystemRandom::Below(std::uint64_t bound) {
    // Draws at or above the largest usable multiple of bound are rejected, since a plain remainder
    // would favour small results. For bound 10 the limit ends in 610 and the six top values are
    // redrawn. A bound of 0 would divide by zero.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
    std::uint64_t bits;
    do bits = NextBits();
    while (bits >= limit);
    return bits % bound;
}

int SystemRandom::Next() { return int(Below(std::uint64_t(INT_MAX))); }

int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive < 0)
        throw std::invalid_argument("SystemRandom::Next: maxValue must be >= 0, got " + std::to_string(maxExclusive));
    // Returns without a draw, so the sequence does not advance.
    if (maxExclusive <= 1) return 0;
    return int(Below(std::uint64_t(maxExclusive)));
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive)
        throw std::invalid_argument("SystemRandom::Next: minValue " + std::to_string(minInclusive) +
                                    " is greater than maxValue " + std::to_string(maxExclusive));
    // Widened first because the full int range spans 4294967295, which overflows int.
    std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(minInclusive));
    if (span <= 1) return minInclusive;
    return int(std::int64_t(minInclusive) + std::int64_t(Below(span)));
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
double SystemRandom::NextDouble() { return double(NextBits() >> 11) * 0x1.0p-53; }

} // namespace Engine
