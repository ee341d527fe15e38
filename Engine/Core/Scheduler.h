#pragma once
#include <cstdint>
#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {

// Refers to one started routine; stays valid (and reports not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t Id() const { return _id; }
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return _id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t _id = 0;
};

using DelayId = std::uint64_t;

// Runs routines, free tasks and delayed calls on the main thread. The frame loop calls
// TickFrame after Update and TickEndOfFrame after rendering; every resumption and call runs
// inside the error boundary, so an exception ends that routine or call only.
class Scheduler {
public:
    // Owned routines stop when their owner is stopped through StopOwnedBy or is destroyed.
    static RoutineHandle StartOwned(const Object* owner, Routine routine);
    // Free tasks belong to nobody and run on after their creator is gone.
    static RoutineHandle StartFree(Routine routine);
    static void Stop(RoutineHandle handle);
    static bool IsRunning(RoutineHandle handle);
    static void StopOwnedBy(const Object* owner);
    static int RunningCount();

    // Calls `call` after `seconds` of scaled time (at the earliest in the next frame's tick);
    // dropped when the owner is destroyed or CancelDelaysOf is called for it. Owner may be null.
    static DelayId Delay(const Object* owner, float seconds, std::function<void()> call);
    static void CancelDelay(DelayId id);
    static void CancelDelaysOf(const Object* owner);

    // Queues a continuation for the next frame tick's asynchronous stage, in posting order
    // (loads complete their operations here, before the awaiting routines resume).
    static void Post(std::function<void()> continuation);

    // Frame waits, scaled and real-time waits, conditions, delayed calls, then posted
    // continuations and the routines whose operations completed, in completion order.
    static void TickFrame();
    static void TickEndOfFrame();

    // Drops every routine, call and continuation (tests, shutdown).
    static void Reset();
};

} // namespace Engine
