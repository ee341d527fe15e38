#pragma once
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Engine {

// Base of every asynchronous load (resources, scenes): progress, completion and held activation.
// Routines can co_await one; they resume in the scheduler's frame tick, in completion order.
class AsyncOperation : public Object {
public:
    bool isDone() const { return _isDone; }
    float progress() const { return _progress; }

    // Scene loads stop at 0.9 while this is false; other loads ignore it.
    bool allowSceneActivation = true;

    // Raised once, when the operation completes.
    Event<AsyncOperation&> completed;

    // Order of completion among all operations (0 while not done).
    std::uint64_t CompletionSerial() const { return _completionSerial; }

protected:
    void SetProgress(float progress) { _progress = progress; }
    // Marks the operation done (progress 1) and raises completed; harmless twice.
    void Complete();

private:
    bool _isDone = false;
    float _progress = 0.0f;
    std::uint64_t _completionSerial = 0;
};

} // namespace Engine
