/*
 * Checks the two generators, Random and SystemRandom, for repeatable streams and for their bounds.
 * The Draws helpers take 20 numbers from a generator and advance it, so two lists match when both
 * generators started from the same point. SeedAll restarts the global generator and those
 * constructed without a seed.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <set>
#include <stdexcept>
#include <vector>

using namespace Engine;

namespace {

std::vector<int> Draws(Random& random) {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(random.Range(0, 1000));
    return out;
}

std::vector<int> Draws(SystemRandom& random) {
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(random.Next(1000));
    return out;
}

TEST(RandomTest, GeneratorsRepeatForASeedAndDifferAcrossSeeds) {
    Random a(7), b(7), c(8);
    EXPECT_EQ(Draws(a), Draws(b));
    EXPECT_NE(Draws(a), Draws(c));
    SystemRandom x(7), y(7), z(8);
    EXPECT_EQ(Draws(x), Draws(y));
    EXPECT_NE(Draws(x), Draws(z));
}

TEST(RandomTest, SeedAllReseedsTheGlobalAndDefaultSeededGenerators) {
    SystemRandom existing;  // made before the seed is known, like a static of the game
    SeedAll(1234);
    std::vector<int> global = Draws(Random::Global());
    std::vector<int> shared = Draws(existing);
    SeedAll(1234);
    // Both generators had moved on by 20 draws; matching again shows that the second SeedAll
    // rewound them.
    EXPECT_EQ(Draws(Random::Global()), global);
    EXPECT_EQ(Draws(existing), shared);
    EXPECT_NE(global, shared) << "each generator draws from its own stream";
    // Generators made after the seed follow it too, in the order they are made.
    std::vector<int> freshDraws;
    {
        // The seeding also restarts the order of creation, so fresh and again are both the first
        // generator made after it.
        SeedAll(1234);
        SystemRandom fresh;
        freshDraws = Draws(fresh);
    }
    SeedAll(1234);
    SystemRandom again;
    EXPECT_EQ(Draws(again), freshDraws);
}

TEST(RandomTest, RangesKeepTheirBounds) {
    Random random(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        float f = random.Range(0.5f, 0.8f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.8f);
        float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        // The margin allows for rounding in the length.
        ASSERT_LE(glm::length(random.InsideUnitSphere()), 1.0f + 1e-6f);
    }
    // 3 is excluded; 2000 draws over five values are enough to meet each.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // Reversed bounds return the first argument, where SystemRandom throws.
    EXPECT_EQ(random.Range(5, 2), 5);
    // The span, 2^32 - 1, does not fit an int.
    EXPECT_EQ(random.Range(INT_MIN, INT_MAX) < INT_MAX, true);
}

TEST(RandomTest, ClassLibraryGeneratorKeepsItsContract) {
    SystemRandom random(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int j = random.Next(1, 4);
        ASSERT_GE(j, 1);
        ASSERT_LT(j, 4);
        seen.insert(j);
        double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(random.Next(), 0);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // A limit of 0 is allowed although no value from 0 up lies below it.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(3, 3), 3);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
    EXPECT_THROW(random.Next(4, 3), std::invalid_argument);
}

} // namespace
