/*
 * Completes an operation once, setting its state and serial before listeners are told.
 */
#include "Engine/Core/AsyncOperation.h"

namespace Engine {
namespace {
std::uint64_t g_lastCompletion = 0;
}

void AsyncOperation::Complete() {
    if (_isDone) return;
    _isDone = true;
    _progress = 1.0f;
    _completionSerial = ++g_lastCompletion;
    completed.Invoke(*this);
}

} // namespace Engine
