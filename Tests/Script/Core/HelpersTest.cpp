/*
 * Checks the pure helpers in Utils and Utility: range and hit tests, direction words, shuffling,
 * sorting and rotation. They take plain values and need no fixture, and the cases sit mainly on
 * boundaries, where a changed comparison shows first.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <random>
#include <string>

#include "Script/Core/Utility.h"
#include "Script/Core/Utils.h"

using GameUtility::Utility;
using GameUtility::Utils;

TEST(Utils, InRangeCountsTheBoundary) {
    // The point (3, 4) is exactly 5 away, so equality counts as in range.
    EXPECT_TRUE(Utils::InRange(0, 0, 3, 4, 5));
    EXPECT_FALSE(Utils::InRange(0, 0, 3, 4, 4.99f));
}

TEST(Utils, TailStringByDegree) {
    struct Case { float face, move; const char* word; };
    // The word follows from move minus face, wrapped round the circle: 20 - 350 becomes 30, which
    // is Forward. Up to 45 either way is Forward and beyond 135 is Back, with the boundaries
    // themselves going to Forward, Right and Left.
    const Case cases[] = {
        {350, 20, "Forward"}, {0, 300, "Left"}, {0, 135, "Right"}, {0, 136, "Back"}, {90, 270, "Back"},
        {0, -45, "Forward"},  {0, 45, "Forward"}, {0, 46, "Right"}, {0, 225, "Left"}, {720, -90, "Left"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::GetTailStringByDegree(c.face, c.move), c.word) << c.face << " " << c.move;
}

TEST(Utility, RandomSortMovesEveryElement) {
    std::mt19937 engine(7);
    // Draws from a up to but not including b, hence b - 1 for the inclusive distribution. The
    // fixed seed makes each run repeat the same draws.
    auto next = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(engine); };
    const std::vector<std::string> two = {"a", "b"};
    const std::vector<std::string> three = {"a", "b", "c"};
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(Utility::RandomSort(two, next), (std::vector<std::string>{"b", "a"}));
        std::vector<std::string> shuffled = Utility::RandomSort(three, next);
        // These two rotations are the only orders of three elements in which none keeps its place.
        EXPECT_TRUE(shuffled == (std::vector<std::string>{"b", "c", "a"}) ||
                    shuffled == (std::vector<std::string>{"c", "a", "b"}));
    }
    std::vector<int> many(20);
    for (int i = 0; i < 20; ++i) many[size_t(i)] = i;
    std::vector<int> shuffled = Utility::RandomSort(many, next);
    // Each value equals its old index, so a match would mean an element that did not move.
    for (int i = 0; i < 20; ++i) EXPECT_NE(shuffled[size_t(i)], i);
    EXPECT_EQ(many[3], 3) << "the input stays untouched";
    EXPECT_TRUE(Utility::RandomSort(std::vector<int>{}, next).empty());
    // A single element has nowhere to go and is returned where it was.
    EXPECT_EQ(Utility::RandomSort(std::vector<int>{9}, next), std::vector<int>{9});
}

TEST(Utility, StableSortKeepsEqualElementsInOrder) {
    using Item = std::pair<int, std::string>;
    std::vector<Item> items = {{2, "x"}, {1, "y"}, {2, "z"}, {0, "w"}, {1, "v"}};
    // The comparer returns a signed difference and looks at the number alone; the strings reveal
    // whether equal items kept their order.
    Utility::StableSort<Item>(items, [](const Item& a, const Item& b) { return a.first - b.first; });
    EXPECT_EQ(items, (std::vector<Item>{{0, "w"}, {1, "y"}, {1, "v"}, {2, "x"}, {2, "z"}}));
    EXPECT_THROW(Utility::StableSort<Item>(nullptr, [](const Item&, const Item&) { return 0; }), std::invalid_argument);
    EXPECT_THROW(Utility::StableSort<Item>(items, nullptr), std::invalid_argument);
}

TEST(Utility, RotatePointTurnsAboutCentreOnXYOnly) {
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-5f; };
    // Positive angles turn from x towards y. The comparison allows a small distance because the
    // sine and cosine are rounded.
    EXPECT_TRUE(near(Utility::RotatePoint({1, 0, 0}, {0, 0, 0}, 90), {0, 1, 0}));
    EXPECT_TRUE(near(Utility::RotatePoint({2, 1, 0}, {1, 1, 0}, 90), {1, 2, 0}));
    EXPECT_TRUE(near(Utility::RotatePoint({2, 1, 0}, {1, 1, 0}, -180), {0, 1, 0}));
    // The centre's z is subtracted and not added back.
    EXPECT_TRUE(near(Utility::RotatePoint({1, 0, 5}, {0, 0, 2}, 0), {1, 0, 3}));
}

TEST(Utils, CircleAgainstRectangles) {
    // Given as corner and size, so it spans 0 to 2 on both axes. The first circle is about 0.71
    // from the corner (0, 2) and hits; the second is about 1.17 from (2, 0) and misses, although
    // its bounding box overlaps. Touching counts as a hit, for circles and rectangles alike.
    GameUtility::Rect rect{0, 0, 2, 2};
    EXPECT_TRUE(Utils::CircleHitRect({-0.5f, 2.5f}, 1, rect));
    EXPECT_FALSE(Utils::CircleHitRect({3, -0.6f}, 1, rect));
    EXPECT_FALSE(Utils::CircleHitRect({1, 3.5f}, 1, rect));
    EXPECT_TRUE(Utils::CircleHitRect({3, 1}, 1, rect));
    EXPECT_TRUE(Utils::CircleHitRect({1, 1}, 0, rect));
    EXPECT_FALSE(Utils::CircleHitRects({10, 10}, 1, {}));
    EXPECT_TRUE(Utils::CircleHitRects({10, 10}, 1, {rect, GameUtility::Rect{9, 9, 1, 1}}));
    EXPECT_TRUE(Utils::RectCollide({0, 0, 2, 2}, {2, 2, 1, 1}));
    EXPECT_FALSE(Utils::RectCollide({0, 0, 2, 2}, {2.1f, 0, 1, 1}));
    EXPECT_TRUE(Utils::RectCollide({0, 0, 4, 4}, {1, 1, 1, 1}));
}
