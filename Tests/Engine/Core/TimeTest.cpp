/*
 * Feeds frame lengths to the static game clock and checks how many fixed steps each frame owes and
 * what the scaled, unscaled and fixed clocks read afterwards. BeginFrame advances the clock and
 * returns the number of steps to run; a caller then wraps each step in BeginFixedStep and
 * EndFixedStep. The clock is state shared by the whole process, so the fixture resets it on both
 * sides of each test.
 */
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Time;

namespace {

struct StepCase {
    const char* name;
    float timeScale;
    std::vector<float> frames;
    int expectedSteps;
};

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, FixedStepCountsFollowTheScaledAccumulator) {
    // A step lasts 0.02 s, so 60 frames of 1/60 s give 1 / 0.02 = 50 steps, and ten frames of
    // 0.005 s give 0.05 s, which is two steps with 0.01 s left over. The single 0.3 s frame would
    // owe 15 steps without the bound.
    const std::vector<StepCase> cases = {
        {"sixty frames at 60 Hz make one second", 1.0f, std::vector<float>(60, 1.0f / 60.0f), 50},
        {"six frames at 60 Hz make five steps", 1.0f, std::vector<float>(6, 1.0f / 60.0f), 5},
        {"half speed halves the steps", 0.5f, std::vector<float>(60, 1.0f / 60.0f), 25},
        {"time scale 0 runs none", 0.0f, std::vector<float>(60, 1.0f / 60.0f), 0},
        {"short frames accumulate", 1.0f, std::vector<float>(10, 0.005f), 2},
        {"a long frame is bounded", 1.0f, {0.3f}, Time::kMaxFixedStepsPerFrame},
    };
    for (const StepCase& c : cases) {
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        int steps = 0;
        for (float frame : c.frames) steps += Time::BeginFrame(frame);
        EXPECT_EQ(steps, c.expectedSteps) << c.name;
    }
}

TEST_F(TimeTest, ClocksSeparateScaledFromRealTime) {
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(0.1f);
    Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.2f);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(TimeTest, FixedStepReadsTheFixedClock) {
    int steps = Time::BeginFrame(0.05f);
    ASSERT_EQ(steps, 2);
    for (int i = 0; i < steps; ++i) {
        Time::BeginFixedStep();
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        EXPECT_FLOAT_EQ(Time::time(), 0.02f * float(i + 1));
        Time::EndFixedStep();
    }
    // Once the last step has ended, the same accessor reads the frame's delta again.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FALSE(Time::InFixedStep());
}

TEST_F(TimeTest, LeftoverCarriesToTheNextFrameButABacklogIsDropped) {
    EXPECT_EQ(Time::BeginFrame(0.03f), 1);  // 0.01 left over
    EXPECT_EQ(Time::BeginFrame(0.01f), 1);
    Time::Reset();
    // At double speed the 0.5 s frame owes 1 s, or 50 steps. Scaled time advances only by the
    // steps that ran, while unscaled time still gains the full 0.5 s.
    Time::SetTimeScale(2.0f);
    EXPECT_EQ(Time::BeginFrame(0.5f), Time::kMaxFixedStepsPerFrame);
    EXPECT_EQ(Time::BeginFrame(0.0f), 0) << "steps beyond the bound must not spill into later frames";
    EXPECT_FLOAT_EQ(Time::time(), Time::fixedDeltaTime() * float(Time::kMaxFixedStepsPerFrame))
        << "game time keeps pace with the fixed steps that ran";
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.5f);
}

TEST_F(TimeTest, InvalidInputsAreRejected) {
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Time::BeginFrame(-0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.0f);
}

} // namespace
