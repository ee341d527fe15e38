#pragma once
#include <cstdint>
#include <random>
#include <glm/vec3.hpp>

namespace Battle {

// The seedable random source the battle draws from; one seed gives one battle.
class BattleRandom {
public:
    static void Seed(std::uint32_t seed) { Engine() = std::mt19937(seed); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;  // an empty range draws nothing
        std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
        ++Counter();
        return pick(Engine());
    }
    // Uniform float with both ends included.
    static float Range(float minInclusive, float maxInclusive) {
        std::uniform_real_distribution<float> pick(minInclusive, maxInclusive);
        ++Counter();
        return pick(Engine());
    }
    static glm::vec3 InsideUnitSphere() {
        for (;;) {
            glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
            if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
        }
    }
    static std::uint64_t Draws() { return Counter(); }

private:
    static std::mt19937& Engine() {
        static std::mt19937 engine(20261226u);
        return engine;
    }
    static std::uint64_t& Counter() {
        static std::uint64_t counter = 0;
        return counter;
    }
};

} // namespace Battle
