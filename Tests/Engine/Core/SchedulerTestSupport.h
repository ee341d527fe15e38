#pragma once
#include "Engine/Core/Object.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

namespace TestSupport {

// An object the tests can destroy.
class Owner : public Engine::Object {
public:
    void Destroy() { MarkDestroyed(); }
};

// Resets the clocks and the scheduler around each test; frames run as the frame loop runs them.
class SchedulerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scheduler::Reset();
    }
    void TearDown() override {
        Engine::Scheduler::Reset();
        Engine::Time::Reset();
    }
    static void Frame(float delta = 1.0f / 60.0f) {
        Engine::Time::BeginFrame(delta);
        Engine::Scheduler::TickFrame();
        Engine::Scheduler::TickEndOfFrame();
    }
    static void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(delta);
    }
};

} // namespace TestSupport
