/*
 * Checks the splitting of a rectangle into the parts that a set of covering rectangles leaves
 * visible. The expected answer is worked out by brute force, pixel by pixel, and compared with the
 * parts returned, first for hand-made layouts with known part counts and then for random ones. A
 * last test fixes that tiny covers are ignored.
 */
#include "Engine/Render/CoverSet.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Engine;

namespace {

// Right and bottom are exclusive, so rectangles that meet edge to edge share no pixel.
bool Inside(const ClipRect& r, int x, int y) { return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom(); }

// Checks pixel by pixel that the parts are disjoint, lie within area, and hold exactly the pixels of
// area that no cover hides.
::testing::AssertionResult PartsAreWhatShows(const ClipRect& area, const std::vector<ClipRect>& covers,
                                             const std::vector<ClipRect>& parts) {
    // Starts one pixel before the area and ends one past it, so a part that sticks out is caught
    // as well.
    for (int y = area.y - 1; y <= area.Bottom(); ++y)
        for (int x = area.x - 1; x <= area.Right(); ++x) {
            bool hidden = false;
            for (const ClipRect& cover : covers) hidden = hidden || Inside(cover, x, y);
            const bool shows = Inside(area, x, y) && !hidden;
            int holding = 0;
            for (const ClipRect& part : parts) holding += Inside(part, x, y);
            // A visible pixel must be in exactly one part and any other in none. A count of 2
            // means overlapping parts, which would draw a half-transparent pixel twice.
            if (holding != (shows ? 1 : 0))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is in " << holding << " parts";
        }
    return ::testing::AssertionSuccess();
}

// Builds a new set per call, so covers from one case cannot leak into the next.
std::vector<ClipRect> UncoveredParts(const ClipRect& area, const std::vector<ClipRect>& covers) {
    CoverSet set;
    for (const ClipRect& cover : covers) set.Add(cover);
    std::vector<ClipRect> parts;
    set.Uncovered(area, parts);
    return parts;
}

TEST(CoverSet, LeavesExactlyWhatNoCoverHides) {
    struct Case {
        const char* name;
        ClipRect area;
        std::vector<ClipRect> covers;
        std::size_t parts;
    };
    // The counts follow from cutting into horizontal bands. A hole in the middle leaves a band
    // above, one below and a piece on either side: 4. The page leaves three full-width bands (rows
    // 20 to 30, 130 to 150 and 250 to 280) and three gaps beside each of the two cell rows: 3 + 2
    // * 3 = 9.
    const Case cases[] = {
        {"no cover", {0, 0, 64, 48}, {}, 1},
        {"one cover over all of it", {10, 10, 20, 20}, {{0, 0, 64, 48}}, 0},
        {"a hole in the middle", {0, 0, 64, 48}, {{16, 16, 32, 16}}, 4},
        {"two covers meeting edge to edge", {0, 0, 64, 48}, {{0, 0, 40, 48}, {40, 0, 24, 48}}, 0},
        {"overlapping covers", {0, 0, 64, 48}, {{0, 0, 40, 30}, {20, 10, 44, 38}, {0, 20, 30, 28}}, 1},
        {"a cover off the edge", {8, 8, 40, 30}, {{0, 0, 20, 100}}, 1},
        {"a cover elsewhere", {0, 0, 30, 30}, {{40, 40, 20, 20}}, 1},
        {"the bars and cells of a page", {0, 0, 200, 300},
         {{0, 0, 200, 20}, {0, 280, 200, 20}, {10, 30, 80, 100}, {110, 30, 80, 100}, {10, 150, 80, 100},
          {110, 150, 80, 100}},
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ClipRect> parts = UncoveredParts(c.area, c.covers);
        EXPECT_TRUE(PartsAreWhatShows(c.area, c.covers, parts));
        // The pixel check would accept needlessly small pieces; the count does not, and each part
        // costs a draw.
        EXPECT_EQ(parts.size(), c.parts);
    }
}

TEST(CoverSet, RandomCoversLeaveExactlyWhatShows) {
    // A fixed seed makes a failing trial come back on the next run.
    std::mt19937 random(7);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int trial = 0; trial < 300; ++trial) {
        // Braces evaluate their items from left to right, so the random numbers are drawn in a set
        // order. Sizes start at 1, so the area is not empty.
        const ClipRect area{between(-5, 10), between(-5, 10), between(1, 60), between(1, 50)};
        std::vector<ClipRect> covers;
        // Sides are at least 16 because the set drops small covers, as the 8 by 8 one below. The
        // pixel check would count a dropped cover as hiding pixels and fail.
        for (int i = between(0, 12); i > 0; --i) covers.push_back({between(-20, 60), between(-20, 50), between(16, 40), between(16, 40)});
        SCOPED_TRACE(trial);
        EXPECT_TRUE(PartsAreWhatShows(area, covers, UncoveredParts(area, covers)));
    }
}

// Tiny covers are not worth testing every earlier draw against: what they hide is still drawn.
TEST(CoverSet, SmallCoversAreNotKept) {
    const ClipRect area{0, 0, 64, 48};
    // The cover lies wholly inside the area, so if it were kept the result would be 4 parts.
    const std::vector<ClipRect> parts = UncoveredParts(area, {{10, 10, 8, 8}});
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], area);
}

} // namespace
