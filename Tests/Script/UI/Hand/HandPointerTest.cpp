/*
 * Plays the hand from the outside: pointer events are queued against the application's frame
 * counter, frames are stepped, and the cards are then read for what happened. SetUp deals a
 * six-card deck, and InjectDrag queues a whole drag in one call without running a frame. The step
 * counts in the tests therefore have to match the frame numbers in the queue.
 */
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Presentation.h"
#include "Engine/UI/EventSystem.h"
#include "Tests/Script/UI/Hand/HandFixture.h"

namespace {

using namespace HandTest;

// The hand driven as a player or the autoplayer drives it: pointer events injected into the input,
// through the real event system and the main camera.
class HandPointerTest : public HandFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because the deck and the deal use its player, board and
        // card assets.
        HandFixture::SetUp();
        Engine::PresentationSettings settings;
        settings.window.width = 1080;
        settings.window.height = 1920;
        std::string error;
        ASSERT_TRUE(Engine::Presentation::Start(settings, error)) << error;
        Deck({"苦无", "飞针", "格挡", "翻滚", "劈砍", "吹矢"});
        Deal();
    }
    void TearDown() override {
        // These are static services, so a sequence or pointer left in them would carry over into
        // the next test.
        Engine::Presentation::Stop();
        Engine::Input::Reset();
        Engine::EventSystem::Reset();
        HandFixture::TearDown();
    }

    // Press on the cell, move up in steps and let go at the world point, one event per frame.
    void InjectDrag(const BattleCard& cell, glm::vec3 to) {
        const int first = int(Engine::Application::FramesRun()) + 1;
        const glm::vec2 from = ScreenOf(cell.GetTransform().Position());
        const glm::vec2 target = ScreenOf(to);
        std::vector<Engine::ScheduledPointerEvent> events;
        events.push_back({first, {Engine::PointerPhase::Down, 0, from}});
        for (int i = 1; i <= 6; ++i)
            events.push_back({first + i, {Engine::PointerPhase::Move, 0, from + (target - from) * (float(i) / 6.0f)}});
        // The press is at first, the moves at first + 1 to first + 6, and first + 7 stays empty.
        // Stepping 8 frames thus ends with the card still held at the target, and the ninth lets
        // it go.
        events.push_back({first + 8, {Engine::PointerPhase::Up, 0, target}});
        Engine::Input::SetSequence(events);
    }
};

TEST_F(HandPointerTest, InjectedDragsAboveTheLineCastWithTheHandOnTheirSide) {
    struct Drag {
        float x;
        bool leftHand;
    };
    // A release at exactly x 0 belongs to the right hand.
    for (const Drag d : {Drag{-0.9f, true}, Drag{0.0f, false}}) {
        // Both passes start from the same power and control state, so the second does not depend
        // on what the first cast used up.
        player->resource->power = 10;
        left->ControlStateOrigin();
        right->ControlStateOrigin();
        BattleCard& cell = Slot(3);
        ASSERT_FALSE(cell.grayGroup->IsGray());
        // The cell is gone by the end of the pass; this reference turns false then, where the
        // plain one would dangle.
        Engine::Ref<BattleCard> dragged(&cell);
        InjectDrag(cell, glm::vec3(d.x, kAboveY, 0.0f));
        Step(8);
        EXPECT_TRUE(dragged->draggable->isDragging);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f) << "held above the line";
        Step(1);
        EXPECT_TRUE(dragged->Used()) << d.x;
        EXPECT_EQ(dragged->cs.Get(), d.leftHand ? left : right) << d.x;
        EXPECT_LT(player->resource->power, 10) << "paid by the body";
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
        Step(30);
        EXPECT_FALSE(dragged);
        EXPECT_EQ(Cells().size(), 4u) << "the slot is filled again";
    }
}

TEST_F(HandPointerTest, AQuickTapLeavesEveryCardAtItsRestScale) {
    // Frames of 0.02 s: released 20 ms or 40 ms after the press, long before the press feedback ends.
    for (int held : {1, 2}) {
        BattleCard& cell = Slot(1);
        const glm::vec2 at = ScreenOf(cell.GetTransform().Position());
        const int first = int(Engine::Application::FramesRun()) + 1;
        Engine::Input::SetSequence({{first, {Engine::PointerPhase::Down, 0, at}}, {first + held, {Engine::PointerPhase::Up, 0, at}}});
        // Stops one frame short of the release: with held = 1 just the press has been delivered.
        Step(held);
        EXPECT_GT(cell.GetTransform().LocalScale().x, 1.0f) << "pressed";
        Step(30);
        for (BattleCard* card : Cells()) EXPECT_EQ(card->GetTransform().LocalScale(), glm::vec3(1.0f)) << held << " slot " << card->CardId;
    }
}

} // namespace
