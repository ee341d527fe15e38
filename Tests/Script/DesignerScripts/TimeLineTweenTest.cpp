/*
 * Checks the power ease-out curve, 1 - (1 - t)^pow: power 2 at 0.5 gives 0.75, and power 1 is the
 * straight line itself.
 */
#include <gtest/gtest.h>
#include "Script/DesignerScripts/Timeline/TimeLineTween.h"

using DesignerScripts::TimeLineTween;

TEST(TimeLineTweenTest, PowOutStartsAtZeroEndsAtOneAndLeadsTheLine) {
    struct Case {
        float pow;
        float t;
        float expected;
    };
    const Case cases[] = {{2, 0.0f, 0.0f}, {2, 0.5f, 0.75f}, {2, 1.0f, 1.0f}, {3, 0.5f, 0.875f}, {1, 0.3f, 0.3f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(TimeLineTween::GetPowOut(c.pow, c.t), c.expected) << c.pow << " at " << c.t;
}
