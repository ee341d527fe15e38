#pragma once
#include <functional>

namespace Manager {

// Runs one player action as one save transaction: when its files cannot all be written, nothing of
// it stays (in memory or on disk) and a toast tells the player.
class ProgressSaving {
public:
    // How long the failure toast stays fully shown before it fades.
    static constexpr float FailureToastSeconds = 2.0f;

    // True when the action was saved whole.
    static bool Apply(const std::function<void()>& change);
    static void TellFailure();
};

} // namespace Manager
