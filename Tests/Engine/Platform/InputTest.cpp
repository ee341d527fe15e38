/*
 * Drives the static input state frame by frame and checks the events, buttons, touches and pointer
 * position it reports. Events come from Push or from a parsed sequence, and BeginFrame turns those
 * that are due into the current frame's events. Input outlives a test, so the fixture resets it
 * afterwards.
 */
#include "Engine/Platform/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class InputSequence : public ::testing::Test {
protected:
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputSequence, InjectedEventsFireAtTheirFrameWithPushedOnesFirst) {
    std::vector<ScheduledPointerEvent> sequence;
    std::string error;
    // The entries are out of frame order on purpose: the event for frame 3 comes first in the text
    // but must fire last.
    ASSERT_TRUE(Input::ParseSequence(R"([
        {"frame": 3, "phase": "up", "x": 12, "y": 30},
        {"frame": 1, "phase": "down", "x": 10, "y": 20},
        {"frame": 2, "phase": "move", "x": 11, "y": 25, "pointer": 2}
    ])", sequence, error)) << error;
    Input::SetSequence(sequence);

    Input::BeginFrame(0);
    EXPECT_TRUE(Input::FrameEvents().empty());
    // A pushed event waits for the next BeginFrame, so it shares frame 1 with the scheduled press
    // and comes before it.
    Input::Push({PointerPhase::Move, 0, {1, 1}});
    Input::BeginFrame(1);
    ASSERT_EQ(Input::FrameEvents().size(), 2u);
    EXPECT_EQ(Input::FrameEvents()[0].position, glm::vec2(1, 1));
    EXPECT_EQ(Input::FrameEvents()[1].phase, PointerPhase::Down);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::BeginFrame(2);
    EXPECT_EQ(Input::FrameEvents().at(0).pointerId, 2);
    // The press lasts only one frame as a "down" event, although the button is still held.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A skipped frame still delivers what was due.
    Input::BeginFrame(5);
    // The release was due at frame 3 and is delivered at frame 5.
    ASSERT_EQ(Input::FrameEvents().size(), 1u);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(12, 30));
}

TEST_F(InputSequence, TouchCountCountsFingersOnly) {
    Input::Push({PointerPhase::Down, 0, {0, 0}});
    Input::Push({PointerPhase::Down, 1, {0, 0}});
    Input::Push({PointerPhase::Down, 2, {0, 0}});
    Input::BeginFrame(0);
    // Three pointers are down, but pointer 0 is the mouse and does not count, which leaves two.
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::Push({PointerPhase::Up, 1, {0, 0}});
    Input::BeginFrame(1);
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputSequence, MalformedSequencesAreRefusedWithTheEntryNamed) {
    const char* bad[] = {
        R"({"frame": 1})",
        R"([{"frame": 1, "phase": "tap", "x": 1, "y": 1}])",
        R"([{"frame": 1, "phase": "down", "x": 1}, {"frame": 2}])",
        R"([{"frame": "1", "phase": "down", "x": 1, "y": 1}])",
        "not json",
    };
    for (const char* text : bad) {
        std::vector<ScheduledPointerEvent> out;
        std::string error;
        EXPECT_FALSE(Input::ParseSequence(text, out, error)) << text;
        EXPECT_FALSE(error.empty());
    }
    std::vector<ScheduledPointerEvent> out;
    std::string error;
    Input::ParseSequence(R"([{"frame": 1, "phase": "tap", "x": 1, "y": 1}])", out, error);
    // Entries are counted from 0, so the error for a single bad entry names entry 0.
    EXPECT_NE(error.find("entry 0"), std::string::npos);
    EXPECT_FALSE(Input::LoadSequence("/nonexistent/sequence.json"));
}

} // namespace
