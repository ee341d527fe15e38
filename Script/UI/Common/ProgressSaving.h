#pragma once
#include <functional>

namespace Manager {

// Applies player progress so that a failing disk never cuts it short: the whole change happens in
// memory, each save is still tried, and a toast tells the player when progress could not be saved.
class ProgressSaving {
public:
    // True when every save of the change was written.
    static bool Apply(const std::function<void()>& change);
};

} // namespace Manager
