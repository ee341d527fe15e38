#pragma once

namespace Manager {

// Brings the engine and the game's process-wide state back to a fresh start, so several battles
// can run one after another in one process with the same results as in separate ones.
void ResetGameState();

} // namespace Manager
