#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Core/AsyncOperation.h"

namespace Engine {

namespace RoutineDetail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    // Lazy: a task runs when it is started by the scheduler or awaited by another task.
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> finished) noexcept {
            std::coroutine_handle<> next = finished.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;
    template <typename U>
    void return_value(U&& result) { value.emplace(std::forward<U>(result)); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
};

} // namespace RoutineDetail

// A coroutine of the game's own code. Started through the Scheduler, or awaited from another
// task, it runs at once up to its first wait. An exception inside it ends it and reaches
// whoever awaits it; a started task's exception is logged.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : RoutineDetail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Valid() const { return bool(_handle); }
    bool Done() const { return _handle && _handle.done(); }
    Handle GetHandle() const { return _handle; }

    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        _handle.promise().continuation = awaiting;
        return _handle;
    }
    T await_resume() {
        if (!_handle) throw std::logic_error("awaited an empty task");
        auto& promise = _handle.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

private:
    explicit Task(Handle handle) : _handle(handle) {}
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

// The return type of routines that produce no value.
using Routine = Task<void>;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, Operation };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0.0f;
    std::function<bool()> until;
    AsyncOperation* operation = nullptr;
    std::shared_ptr<AsyncOperation> keepAlive;
};

namespace RoutineDetail {
inline WaitRequest MakeWait(WaitKind kind, float seconds = 0.0f, std::function<bool()> until = {},
                            AsyncOperation* operation = nullptr, std::shared_ptr<AsyncOperation> keepAlive = {}) {
    WaitRequest request;
    request.kind = kind;
    request.seconds = seconds;
    request.until = std::move(until);
    request.operation = operation;
    request.keepAlive = std::move(keepAlive);
    return request;
}

// Registers the wait on the routine now running; throws outside a scheduled routine.
void Suspend(WaitRequest request, std::coroutine_handle<> leaf);

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> leaf) const { Suspend(request, leaf); }
    void await_resume() const noexcept {}
};
} // namespace RoutineDetail

// Waits, used as `co_await WaitSeconds(1.0f)`. Each resumes no earlier than the next frame's
// scheduler tick (end-of-frame waits: at this frame's end), and may be kept and awaited again.
inline RoutineDetail::WaitAwaiter WaitNextFrame() { return {RoutineDetail::MakeWait(WaitKind::NextFrame)}; }
inline RoutineDetail::WaitAwaiter WaitEndOfFrame() { return {RoutineDetail::MakeWait(WaitKind::EndOfFrame)}; }
// Scaled game seconds: stretched by the time scale, frozen while it is 0.
inline RoutineDetail::WaitAwaiter WaitSeconds(float seconds) { return {RoutineDetail::MakeWait(WaitKind::ScaledSeconds, seconds)}; }
// Real seconds, blind to the time scale.
inline RoutineDetail::WaitAwaiter WaitRealSeconds(float seconds) { return {RoutineDetail::MakeWait(WaitKind::RealSeconds, seconds)}; }
// Tested once per frame tick; resumes in the first tick where it holds.
inline RoutineDetail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {RoutineDetail::MakeWait(WaitKind::Until, 0.0f, std::move(predicate))};
}

namespace RoutineDetail {
struct OperationAwaiter {
    AsyncOperation* operation;
    std::shared_ptr<AsyncOperation> keepAlive;
    // An operation that is already done goes on at once.
    bool await_ready() const noexcept { return operation->isDone(); }
    void await_suspend(std::coroutine_handle<> leaf) const {
        Suspend(MakeWait(WaitKind::Operation, 0.0f, {}, operation, keepAlive), leaf);
    }
    void await_resume() const noexcept {}
};
} // namespace RoutineDetail

// `co_await operation`: resumes in the frame tick after it completes, in completion order.
// A plain reference must outlive the wait; a shared pointer is kept alive by it.
inline RoutineDetail::OperationAwaiter operator co_await(AsyncOperation& operation) { return {&operation, nullptr}; }

template <typename T>
    requires std::is_base_of_v<AsyncOperation, T>
RoutineDetail::OperationAwaiter operator co_await(const std::shared_ptr<T>& operation) {
    if (!operation) throw std::invalid_argument("awaited a null asynchronous operation");
    return {operation.get(), operation};
}

} // namespace Engine
