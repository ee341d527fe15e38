/*
 * Drives coroutines and timed calls from two ticks per frame, with all state in one function-local
 * static. Start runs a routine at once up to its first wait; Suspend stores that wait in the
 * record on top of the running stack, and a later tick resumes the stored leaf when the wait is
 * due. Code run by a tick may start, stop or cancel entries, so these are only marked finished or
 * done, and Compact erases them once no tick or routine is active. Nothing is locked, so every
 * call must come from one thread.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Frame sums carry a few ulps of error; a wait of 1 s after sixty 1/60 s frames must be due.
constexpr double kClockTolerance = 1e-6;

// One started routine. The list holds it through a unique_ptr, so references to it survive when a
// resumed routine starts others and the list grows.
struct RoutineRecord {
    std::uint64_t id = 0;
    // Compared by address and not dereferenced; ownerLife tells whether the owner is still alive.
    const Object* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    Routine task;
    // The coroutine to resume, which may be nested inside task. Resume clears it and Suspend sets
    // it again.
    std::coroutine_handle<> leaf;
    WaitRequest wait;
    std::int64_t frameMark = 0;     // frame in which the wait began
    std::uint64_t endMark = 0;      // end-of-frame count when the wait began
    double deadline = 0.0;
    // Lets TickOperations notice a destroyed operation before it calls through wait.operation.
    std::shared_ptr<ObjectLife> operationLife;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

struct DelayedCall {
    DelayId id = 0;
    const Object* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    double deadline = 0.0;
    std::int64_t frameMark = 0;
    std::function<void()> call;
    bool done = false;
};

struct SchedulerState {
    std::vector<std::unique_ptr<RoutineRecord>> routines;
    std::unordered_map<std::uint64_t, RoutineRecord*> byId;
    // Holds more than one record when a routine starts another, because Start resumes the new one
    // inside its starter's step. The back is the one executing.
    std::vector<RoutineRecord*> runningStack;
    std::vector<DelayedCall> delays;
    std::vector<std::function<void()>> posted;
    std::uint64_t nextRoutineId = 1;
    DelayId nextDelayId = 1;
    std::uint64_t endOfFrameCount = 0;
    // While above zero, list entries must stay in place and Compact does nothing.
    int tickDepth = 0;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// A null life marks a free task or ownerless call, which is not tied to any object.
bool OwnerGone(const std::shared_ptr<ObjectLife>& life) { return life && !life->alive; }

// Ends a record but leaves it in the list for Compact. The flag goes up first, so a destructor
// that stops the same routine again gets an immediate return from StopRecord.
void Finish(RoutineRecord& record) {
    record.finished = true;
    record.leaf = {};
    record.wait = {};
    // Destroying the frame chain runs destructors that may call back into the scheduler;
    // no record may be released meanwhile.
    ++State().tickDepth;
    record.task = Routine();
    --State().tickDepth;
}

void Compact() {
    SchedulerState& s = State();
    // The ticks hold indexes and references into both lists, and Resume still uses its record
    // after the coroutine returns, so erasing has to wait for the outermost caller.
    if (s.tickDepth > 0 || !s.runningStack.empty()) return;
    std::erase_if(s.routines, [&](const std::unique_ptr<RoutineRecord>& record) {
        if (!record->finished) return false;
        s.byId.erase(record->id);
        return true;
    });
    std::erase_if(s.delays, [](const DelayedCall& call) { return call.done; });
}

void StopRecord(RoutineRecord& record) {
    if (record.finished) return;
    // A coroutine's frame must not be destroyed while it executes, so the request is left for
    // Resume to carry out.
    if (record.running) {
        record.stopRequested = true;  // it ends at its next wait
        return;
    }
    Finish(record);
}

void Resume(RoutineRecord& record, std::coroutine_handle<> handle) {
    SchedulerState& s = State();
    // Cleared so that a kind still at None afterwards shows that the coroutine suspended without
    // going through Suspend.
    record.wait = {};
    record.leaf = {};
    record.running = true;
    s.runningStack.push_back(&record);
    Guarded("routine", [&] {
        handle.resume();
        // The leaf may be a nested coroutine, but the routine is over when its root is. The root's
        // stored error is rethrown here so that it reaches Guarded.
        auto root = record.task.GetHandle();
        if (root.done() && root.promise().error) std::rethrow_exception(root.promise().error);
    });
    s.runningStack.pop_back();
    record.running = false;

    auto root = record.task.GetHandle();
    // Covers normal completion, a root that ended with an error, and a stop requested during the
    // step, even if the routine has just registered a new wait.
    if (root.done() || record.stopRequested) {
        Finish(record);
    } else if (record.wait.kind == WaitKind::None) {
        Log::Error("routine: suspended on something that is not a scheduler wait; stopped");
        Finish(record);
    }
}

RoutineHandle Start(const Object* owner, Routine routine) {
    SchedulerState& s = State();
    if (!routine.Valid()) {
        Log::Warning("Scheduler: tried to start an empty routine");
        return {};
    }
    if (owner && !owner->IsAlive()) {
        Log::Warning("Scheduler: routine not started, its owner is destroyed");
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->id = s.nextRoutineId++;
    record->owner = owner;
    if (owner) record->ownerLife = owner->Life();
    record->task = std::move(routine);
    RoutineRecord* raw = record.get();
    // Registered before the first step, so code inside that step can already find the routine by
    // id.
    s.byId[raw->id] = raw;
    s.routines.push_back(std::move(record));
    // The routine may finish inside this call. The handle returned below then reports not running,
    // and Compact may erase the record.
    Resume(*raw, raw->task.GetHandle());
    RoutineHandle handle(raw->id);
    Compact();
    return handle;
}

bool WaitDue(RoutineRecord& record) {
    const WaitRequest& wait = record.wait;
    // No wait handled here ends in the frame it began. A zero-second wait begun in frame 10 is due
    // in frame 11 at the earliest.
    bool laterFrame = Time::frameCount() > record.frameMark;
    switch (wait.kind) {
    case WaitKind::NextFrame: return laterFrame;
    case WaitKind::ScaledSeconds: return laterFrame && Time::ScaledClock() + kClockTolerance >= record.deadline;
    case WaitKind::RealSeconds: return laterFrame && Time::RealClock() + kClockTolerance >= record.deadline;
    case WaitKind::Until: {
        if (!laterFrame) return false;
        bool holds = false;
        // A condition whose guarded call fails stops its routine, so it is not tried again each
        // frame.
        if (!Guarded("routine condition", [&] { holds = wait.until(); })) StopRecord(record);
        return holds && !record.finished;
    }
    // Operation and end-of-frame waits have their own passes, TickOperations and TickEndOfFrame.
    default: return false;
    }
}

void TickRoutines() {
    SchedulerState& s = State();
    // The count is taken once, so routines started during this pass, which have already run to
    // their first wait, are left for the next tick.
    std::size_t count = s.routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *s.routines[i];
        if (record.finished || record.running || !record.leaf) continue;
        if (OwnerGone(record.ownerLife)) {
            StopRecord(record);
            continue;
        }
        if (WaitDue(record)) Resume(record, record.leaf);
    }
}

void TickDelays() {
    SchedulerState& s = State();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < s.delays.size(); ++i) {
        DelayedCall& call = s.delays[i];
        if (call.done || Time::frameCount() <= call.frameMark) continue;
        if (OwnerGone(call.ownerLife)) {
            call.done = true;
            continue;
        }
        if (Time::ScaledClock() + kClockTolerance >= call.deadline) due.push_back(i);
    }
    // Late calls run by deadline, and equal deadlines keep the order in which they were added. If
    // delays of 0.3 s and 0.1 s both fall due in one long frame, the 0.1 s call runs first.
    std::stable_sort(due.begin(), due.end(),
                     [&](std::size_t a, std::size_t b) { return s.delays[a].deadline < s.delays[b].deadline; });
    std::vector<DelayId> ids;
    for (std::size_t i : due) ids.push_back(s.delays[i].id);
    // Calls may add or cancel delays, so each is found again by id.
    for (DelayId id : ids) {
        auto it = std::find_if(s.delays.begin(), s.delays.end(), [&](const DelayedCall& c) { return c.id == id; });
        // An earlier call in this batch may have cancelled this one or destroyed its owner.
        if (it == s.delays.end() || it->done || OwnerGone(it->ownerLife)) continue;
        it->done = true;
        // Moved out before running, because a call that adds a delay can reallocate the list and
        // leave the iterator dangling.
        std::function<void()> call = std::move(it->call);
        Guarded("delayed call", call);
    }
}

void TickPosted() {
    SchedulerState& s = State();
    std::vector<std::function<void()>> posted;
    // Swapping first means a continuation that posts another one queues it for the next tick and
    // does not disturb this loop.
    posted.swap(s.posted);
    for (auto& continuation : posted) Guarded("continuation", continuation);
}

// Collects routines whose operation is done, then resumes them by completion serial. There is no
// frame check, so an operation completed by a posted continuation releases its routine in the same
// tick.
void TickOperations() {
    SchedulerState& s = State();
    std::vector<RoutineRecord*> ready;
    for (std::size_t i = 0; i < s.routines.size(); ++i) {
        RoutineRecord* record = s.routines[i].get();
        if (record->finished || record->running || record->wait.kind != WaitKind::Operation) continue;
        if (OwnerGone(record->ownerLife)) {
            StopRecord(*record);
        } else if (record->operationLife && !record->operationLife->object) {
            Log::Error("routine: the operation it awaited was destroyed before completing; stopped");
            StopRecord(*record);
        } else if (record->wait.operation->isDone()) {
            ready.push_back(record);
        }
    }
    // Sorting comes before any resumption, because Resume clears the wait that the serial is read
    // from.
    std::stable_sort(ready.begin(), ready.end(), [](RoutineRecord* a, RoutineRecord* b) {
        return a->wait.operation->CompletionSerial() < b->wait.operation->CompletionSerial();
    });
    // A routine resumed earlier in this loop may have stopped a later one, so each is checked
    // again.
    for (RoutineRecord* record : ready)
        if (!record->finished && record->leaf) Resume(*record, record->leaf);
}

} // namespace

namespace RoutineDetail {

// Called when a routine awaits. It charges the wait to the innermost running record and notes the
// frame, end-of-frame count and clock from which the ticks judge it. A 0.5 s scaled wait begun at
// clock 2.0 gets deadline 2.5.
void Suspend(WaitRequest request, std::coroutine_handle<> leaf) {
    SchedulerState& s = State();
    if (s.runningStack.empty()) throw std::logic_error("a wait was awaited outside a scheduled routine");
    RoutineRecord& record = *s.runningStack.back();
    record.frameMark = Time::frameCount();
    record.endMark = s.endOfFrameCount;
    if (request.kind == WaitKind::ScaledSeconds) record.deadline = Time::ScaledClock() + request.seconds;
    if (request.kind == WaitKind::RealSeconds) record.deadline = Time::RealClock() + request.seconds;
    record.operationLife = request.operation ? request.operation->Life() : nullptr;
    record.wait = std::move(request);
    record.leaf = leaf;
}

} // namespace RoutineDetail

bool RoutineHandle::IsRunning() const { return Scheduler::IsRunning(*this); }
void RoutineHandle::Stop() const { Scheduler::Stop(*this); }

RoutineHandle Scheduler::StartOwned(const Object* owner, Routine routine) { return Start(owner, std::move(routine)); }
RoutineHandle Scheduler::StartFree(Routine routine) { return Start(nullptr, std::move(routine)); }

void Scheduler::Stop(RoutineHandle handle) {
    auto it = State().byId.find(handle.Id());
    if (it != State().byId.end()) StopRecord(*it->second);
    Compact();
}

// Turns false as soon as a stop is requested, although the routine may still be executing up to
// its next wait.
bool Scheduler::IsRunning(RoutineHandle handle) {
    auto it = State().byId.find(handle.Id());
    return it != State().byId.end() && !it->second->finished && !it->second->stopRequested;
}

void Scheduler::StopOwnedBy(const Object* owner) {
    // Free tasks have a null owner, so without this check a null argument would stop all of them.
    if (!owner) return;
    auto& routines = State().routines;
    // Stopping runs destructors that may start routines, so the size is read again on each pass.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->owner == owner) StopRecord(*routines[i]);
    Compact();
}

int Scheduler::RunningCount() {
    int count = 0;
    for (auto& record : State().routines) count += (record->finished || record->stopRequested) ? 0 : 1;
    return count;
}

DelayId Scheduler::Delay(const Object* owner, float seconds, std::function<void()> call) {
    SchedulerState& s = State();
    if (owner && !owner->IsAlive()) {
        Log::Warning("Scheduler: delayed call dropped, its owner is destroyed");
        // Ids start at 1, so 0 tells the caller that nothing was scheduled.
        return 0;
    }
    DelayedCall delayed;
    delayed.id = s.nextDelayId++;
    delayed.owner = owner;
    if (owner) delayed.ownerLife = owner->Life();
    // A negative delay counts as zero and becomes due in the next frame's tick.
    delayed.deadline = Time::ScaledClock() + std::max(seconds, 0.0f);
    delayed.frameMark = Time::frameCount();
    delayed.call = std::move(call);
    s.delays.push_back(std::move(delayed));
    return s.delays.back().id;
}

void Scheduler::CancelDelay(DelayId id) {
    for (DelayedCall& call : State().delays)
        if (call.id == id) call.done = true;
    Compact();
}

void Scheduler::CancelDelaysOf(const Object* owner) {
    // Ownerless calls store null and would otherwise match.
    if (!owner) return;
    for (DelayedCall& call : State().delays)
        if (call.owner == owner) call.done = true;
    Compact();
}

void Scheduler::Post(std::function<void()> continuation) { State().posted.push_back(std::move(continuation)); }

void Scheduler::TickFrame() {
    SchedulerState& s = State();
    // Held across all four stages so that records and list positions stay valid until the final
    // Compact.
    ++s.tickDepth;
    TickRoutines();
    TickDelays();
    TickPosted();
    TickOperations();
    --s.tickDepth;
    Compact();
}

void Scheduler::TickEndOfFrame() {
    SchedulerState& s = State();
    ++s.tickDepth;
    std::uint64_t mark = s.endOfFrameCount++;
    std::size_t count = s.routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *s.routines[i];
        if (record.finished || record.running || record.wait.kind != WaitKind::EndOfFrame) continue;
        // Waits begun during this pass carry the raised count and are skipped. With the count at
        // 5, mark is 5 and a new wait gets 6, so it is left for the next end of frame.
        if (record.endMark > mark) continue;
        if (OwnerGone(record.ownerLife)) StopRecord(record);
        else Resume(record, record.leaf);
    }
    --s.tickDepth;
    Compact();
}

// The id counters are not reset, so a handle kept from before finds nothing and cannot refer to a
// routine started later.
void Scheduler::Reset() {
    SchedulerState& s = State();
    // Frames are destroyed before the records so destructors that reach the scheduler see a
    // consistent state.
    for (std::size_t i = 0; i < s.routines.size(); ++i) Finish(*s.routines[i]);
    s.routines.clear();
    s.byId.clear();
    s.delays.clear();
    s.posted.clear();
    s.runningStack.clear();
    s.endOfFrameCount = 0;
    s.tickDepth = 0;
}

} // namespace Engine
