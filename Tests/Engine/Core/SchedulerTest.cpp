/*
 * Checks when the Scheduler resumes coroutines and delayed calls, and what happens when an owner,
 * an operation or the routine itself ends early. Tests start routines, advance the clock and tick
 * the scheduler, by hand or through the fixture's Frame and Frames, then compare frame numbers,
 * counters or traces. Routines take pointers to test locals, so one that loops forever must be
 * dropped, by stopping it or with Scheduler::Reset, before those locals go. Coroutine lambdas take
 * their data as parameters because these are copied into the coroutine frame.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Log.h"
#include "Tests/Engine/Core/SchedulerTestSupport.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Owner;

namespace {

class SchedulerTest : public TestSupport::SchedulerFixture {};

// Makes Complete public so that a test can decide when the operation finishes.
class TestOperation : public AsyncOperation {
public:
    using AsyncOperation::Complete;
};

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    // Must outlive the coroutine frame, since the destructor writes through it.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// resumedAt keeps its starting value of -1 if the wait does not end, which is what the frozen case
// expects.
Routine AwaitThenRecord(RoutineDetail::WaitAwaiter wait, std::int64_t* resumedAt) {
    co_await wait;
    *resumedAt = Time::frameCount();
}

struct WaitCase {
    const char* name;
    RoutineDetail::WaitAwaiter wait;
    float timeScale;
    std::int64_t expectedFrame;  // -1: never within the run
};

TEST_F(SchedulerTest, EachTimedWaitResumesInTheRightFrame) {
    const float delta = 0.1f;
    // Waits begin in frame 1 and frames last 0.1 s. A wait of 0.5 s takes five of them and ends in
    // frame 6; at half speed a frame adds 0.05 s, so it takes ten and ends in frame 11.
    std::vector<WaitCase> cases = {
        {"next frame", WaitNextFrame(), 1.0f, 2},
        {"scaled seconds", WaitSeconds(0.5f), 1.0f, 6},
        {"scaled seconds stretched by half speed", WaitSeconds(0.5f), 0.5f, 11},
        {"scaled seconds frozen at time scale 0", WaitSeconds(0.5f), 0.0f, -1},
        {"zero seconds still waits a frame", WaitSeconds(0.0f), 1.0f, 2},
        {"real seconds ignore half speed", WaitRealSeconds(0.5f), 0.5f, 6},
        {"real seconds run at time scale 0", WaitRealSeconds(0.5f), 0.0f, 6},
    };
    for (WaitCase& c : cases) {
        // Run again for every case, because the expected frame numbers count from a fresh clock.
        SetUp();
        Time::SetTimeScale(c.timeScale);
        std::int64_t resumedAt = -1;
        Time::BeginFrame(delta);  // started during frame 1's Update
        Scheduler::StartFree(AwaitThenRecord(c.wait, &resumedAt));
        Scheduler::TickFrame();
        Scheduler::TickEndOfFrame();
        Frames(40, delta);
        EXPECT_EQ(resumedAt, c.expectedFrame) << c.name;
    }
}

TEST_F(SchedulerTest, WaitUntilResumesInTheFirstTickWhereItHolds) {
    bool open = false;
    int calls = 0;
    std::int64_t resumedAt = -1;
    Time::BeginFrame(0.1f);
    Scheduler::StartFree(AwaitThenRecord(WaitUntil([&] { ++calls; return open; }), &resumedAt));
    Scheduler::TickFrame();
    EXPECT_EQ(calls, 0) << "not tested in the frame it began";
    Frames(3);
    EXPECT_EQ(resumedAt, -1);
    open = true;
    Frame();
    EXPECT_EQ(resumedAt, 5);
    // Tested in frames 2, 3 and 4 while closed and once more in frame 5, when it holds.
    EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, EndOfFrameWaitsResumeAtTheEndOfTheSameFrame) {
    std::vector<std::string> trace;
    auto routine = [](std::vector<std::string>* out) -> Routine {
        auto endOfFrame = WaitEndOfFrame();  // one wait object, reused
        for (int i = 0; i < 2; ++i) {
            co_await endOfFrame;
            out->push_back("end " + std::to_string(Time::frameCount()));
        }
    };
    Time::BeginFrame(0.1f);
    Scheduler::StartFree(routine(&trace));
    // The ordinary tick must leave an end-of-frame wait alone.
    Scheduler::TickFrame();
    EXPECT_TRUE(trace.empty());
    Scheduler::TickEndOfFrame();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"end 1", "end 2"}));
}

TEST_F(SchedulerTest, OwnedRoutinesStopWithTheirOwnerWhileFreeTasksRunOn) {
    auto owner = std::make_unique<Owner>();
    int ownedSteps = 0, freeSteps = 0;
    bool ownedFrameDestroyed = false;
    auto loop = [](int* steps, bool* destroyed) -> Routine {
        // Lives in the coroutine frame, so the flag reports the frame's destruction although the
        // loop never ends.
        FrameGuard guard{destroyed};
        while (true) {
            co_await WaitNextFrame();
            ++*steps;
        }
    };
    bool freeFrameDestroyed = false;
    RoutineHandle owned = Scheduler::StartOwned(owner.get(), loop(&ownedSteps, &ownedFrameDestroyed));
    Scheduler::StartFree(loop(&freeSteps, &freeFrameDestroyed));
    Frames(2);
    // Two frames have run: the owned loop stays at 2, the free one goes on to 2 + 3 = 5.
    owner->Destroy();
    Frames(3);
    EXPECT_EQ(ownedSteps, 2);
    EXPECT_EQ(freeSteps, 5);
    EXPECT_FALSE(owned.IsRunning());
    EXPECT_TRUE(ownedFrameDestroyed);
    EXPECT_FALSE(freeFrameDestroyed);
    Scheduler::Reset();  // the free loop's frame points at this test's locals
}

TEST_F(SchedulerTest, StopOwnedByStopsOnlyThatOwnersRoutinesAndTheirChildren) {
    Owner a, b;
    int aSteps = 0, bSteps = 0;
    bool childDestroyed = false;
    auto child = [](int* steps, bool* destroyed) -> Task<int> {
        FrameGuard guard{destroyed};
        while (true) {
            co_await WaitNextFrame();
            ++*steps;
        }
        // Not reached; the child ends when its frame is destroyed.
        co_return 0;
    };
    // The captured child is read from the closure, not from the coroutine frame, so parent must
    // outlive the routines it starts.
    auto parent = [child](int* steps, bool* destroyed) -> Routine { co_await child(steps, destroyed); };
    bool unused = false;
    Scheduler::StartOwned(&a, parent(&aSteps, &childDestroyed));
    Scheduler::StartOwned(&b, parent(&bSteps, &unused));
    Frame();
    // Called between frames, and the child's frame is gone by the time it returns.
    Scheduler::StopOwnedBy(&a);
    EXPECT_TRUE(childDestroyed) << "the awaited child frame goes with its routine";
    Frames(2);
    EXPECT_EQ(aSteps, 1);
    EXPECT_EQ(bSteps, 3);
    Scheduler::Reset();
}

TEST_F(SchedulerTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Owner owner;
    std::vector<int> marks;
    auto routine = [](Owner* self, std::vector<int>* out) -> Routine {
        out->push_back(1);
        // The routine is running at this point, so its frame cannot be destroyed yet; the code up
        // to the next co_await still runs.
        Scheduler::StopOwnedBy(self);
        out->push_back(2);
        co_await WaitNextFrame();
        out->push_back(3);
    };
    RoutineHandle handle = Scheduler::StartOwned(&owner, routine(&owner, &marks));
    Frames(2);
    EXPECT_EQ(marks, (std::vector<int>{1, 2}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SchedulerTest, RoutinesRunAtOnceUntilTheirFirstWaitAndReturnValuesToTheirAwaiters) {
    std::vector<std::string> trace;
    auto twice = [](int value) -> Task<int> {
        co_await WaitNextFrame();
        co_return value * 2;
    };
    auto parent = [twice](std::vector<std::string>* out) -> Routine {
        out->push_back("start");
        // twice ends in the next frame, and parent carries on in that same frame with the returned
        // 42.
        int result = co_await twice(21);
        out->push_back("got " + std::to_string(result));
    };
    Scheduler::StartFree(parent(&trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "got 42"}));
}

TEST_F(SchedulerTest, ARoutineStartedInsideAnotherRunsAtOnceAndEachKeepsItsOwnWait) {
    std::vector<std::string> trace;
    auto inner = [](std::vector<std::string>* out) -> Routine {
        out->push_back("inner start");
        co_await WaitRealSeconds(0.25f);
        out->push_back("inner resumed " + std::to_string(Time::frameCount()));
    };
    auto outer = [inner](std::vector<std::string>* out) -> Routine {
        out->push_back("outer start");
        // Runs inner up to its first wait before returning, hence the order in the trace.
        Scheduler::StartFree(inner(out));
        out->push_back("outer goes on");
        co_await WaitNextFrame();
        out->push_back("outer resumed " + std::to_string(Time::frameCount()));
    };
    Time::BeginFrame(0.1f);
    Scheduler::StartFree(outer(&trace));
    Scheduler::TickFrame();
    Frames(3, 0.1f);
    // From frame 1 in steps of 0.1 s, 0.25 s is not reached in frame 3 (0.2) but is in frame 4
    // (0.3).
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start", "outer goes on", "outer resumed 2",
                                               "inner resumed 4"}));
}

TEST_F(SchedulerTest, AnExceptionEndsOnlyItsRoutineAndReachesTheAwaitingParent) {
    LogCapture capture;
    auto failing = []() -> Task<int> {
        co_await WaitNextFrame();
        throw std::runtime_error("load failed");
    };
    std::string caught;
    auto parent = [failing](std::string* out) -> Routine {
        try {
            // The child's exception is thrown again here, so the parent can catch it like one from
            // a plain call.
            co_await failing();
        } catch (const std::runtime_error& e) {
            *out = e.what();
        }
    };
    auto uncaught = []() -> Routine {
        co_await WaitNextFrame();
        throw std::runtime_error("boom in routine");
    };
    int survivorSteps = 0;
    auto survivor = [](int* steps) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await WaitNextFrame();
            ++*steps;
        }
    };
    Scheduler::StartFree(parent(&caught));
    RoutineHandle bad = Scheduler::StartFree(uncaught());
    Scheduler::StartFree(survivor(&survivorSteps));
    Frames(3);
    EXPECT_EQ(caught, "load failed");
    EXPECT_TRUE(capture.Contains("boom in routine", LogLevel::Error));
    // Just the uncaught one; an exception the parent caught is not logged.
    EXPECT_EQ(capture.Errors(), 1);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(survivorSteps, 3);
}

TEST_F(SchedulerTest, OperationsResumeTheirRoutinesInCompletionOrder) {
    auto first = std::make_shared<TestOperation>();
    auto second = std::make_shared<TestOperation>();
    std::vector<std::string> order;
    // Takes the pointer by value, so the waiting frame shares ownership of the operation.
    auto await = [](std::shared_ptr<TestOperation> op, std::string name, std::vector<std::string>* out) -> Routine {
        co_await op;
        out->push_back(name);
    };
    Scheduler::StartFree(await(first, "first", &order));
    Scheduler::StartFree(await(second, "second", &order));
    Frame();
    EXPECT_TRUE(order.empty());
    // Completed against the order of starting, so the test can tell the two orders apart.
    second->Complete();
    first->Complete();
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));

    TestOperation done;
    done.Complete();
    bool ranAtOnce = false;
    auto immediate = [](TestOperation* op, bool* out) -> Routine {
        co_await *op;
        *out = true;
    };
    Scheduler::StartFree(immediate(&done, &ranAtOnce));
    EXPECT_TRUE(ranAtOnce) << "an operation that is already done does not wait";
}

TEST_F(SchedulerTest, PostedContinuationsCompleteOperationsBeforeTheirAwaitersResume) {
    auto op = std::make_shared<TestOperation>();
    std::vector<std::string> order;
    auto await = [](std::shared_ptr<TestOperation> awaited, std::vector<std::string>* out) -> Routine {
        co_await awaited;
        out->push_back("resumed");
    };
    Scheduler::StartFree(await(op, &order));
    // Posted work runs in the order of posting, ahead of the routine it makes ready, and all
    // within one Frame.
    Scheduler::Post([&] { order.push_back("posted first"); });
    Scheduler::Post([&] {
        order.push_back("completed");
        op->Complete();
    });
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"posted first", "completed", "resumed"}));
}

TEST_F(SchedulerTest, ARoutineAwaitingADestroyedOperationIsStoppedWithAnError) {
    LogCapture capture;
    // Solely owned here and awaited through a raw pointer, so the operation can die while the
    // routine still waits for it.
    auto op = std::make_unique<TestOperation>();
    bool resumed = false;
    auto await = [](TestOperation* awaited, bool* out) -> Routine {
        co_await *awaited;
        *out = true;
    };
    RoutineHandle handle = Scheduler::StartFree(await(op.get(), &resumed));
    op.reset();
    Frame();
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(capture.Contains("destroyed before completing", LogLevel::Error));
}

TEST_F(SchedulerTest, DelayedCallsRunInScaledTimeAndAreCancelledWithTheirOwner) {
    Owner kept, cancelled, destroyed;
    std::vector<std::string> calls;
    Scheduler::Delay(&kept, 0.3f, [&] { calls.push_back("kept 0.3"); });
    Scheduler::Delay(&kept, 0.1f, [&] { calls.push_back("kept 0.1"); });
    Scheduler::Delay(&cancelled, 0.1f, [&] { calls.push_back("cancelled"); });
    Scheduler::Delay(&destroyed, 0.1f, [&] { calls.push_back("destroyed"); });
    // A delay without an owner can be cancelled by its id.
    DelayId single = Scheduler::Delay(nullptr, 0.1f, [&] { calls.push_back("single"); });
    Scheduler::CancelDelaysOf(&cancelled);
    Scheduler::CancelDelay(single);
    destroyed.Destroy();
    Time::SetTimeScale(0.0f);
    Frames(10, 0.1f);
    EXPECT_TRUE(calls.empty()) << "delays wait while time is frozen";
    Time::SetTimeScale(1.0f);
    // The ten frozen frames added nothing, so 0.1 s falls due in this frame and 0.3 s two frames
    // later.
    Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept 0.1"}));
    Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept 0.1"}));
    Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept 0.1", "kept 0.3"}));
}

TEST_F(SchedulerTest, DueDelaysRunInDeadlineOrderAndAFailingOneDoesNotStopTheOthers) {
    LogCapture capture;
    std::vector<int> calls;
    // Added first but due last, so the calls must be sorted by deadline. The failing call shares
    // its deadline with the one added after it, which must still run.
    Scheduler::Delay(nullptr, 0.12f, [&] { calls.push_back(2); });
    Scheduler::Delay(nullptr, 0.05f, [&] { throw std::runtime_error("bad call"); });
    Scheduler::Delay(nullptr, 0.05f, [&] { calls.push_back(1); });
    Frame(0.15f);  // all three fall due in one tick
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(capture.Contains("bad call", LogLevel::Error));
}

TEST_F(SchedulerTest, RoutinesOfADestroyedOwnerAreNotStarted) {
    LogCapture capture;
    Owner owner;
    owner.Destroy();
    bool ran = false;
    auto routine = [](bool* out) -> Routine {
        *out = true;
        // Makes the lambda a coroutine although it has nothing to wait for.
        co_return;
    };
    RoutineHandle handle = Scheduler::StartOwned(&owner, routine(&ran));
    // A routine normally runs to its first wait inside the start call; here not even that happens.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(capture.Contains("owner is destroyed", LogLevel::Warning));
}

} // namespace
