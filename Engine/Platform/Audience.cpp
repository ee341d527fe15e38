/*
 * Keeps one process-wide flag, true from the start, that SetPresent changes and Present reads.
 */
#include "Engine/Platform/Audience.h"

namespace Engine {

namespace {
bool& PresentFlag() {
    static bool present = true;
    return present;
}
} // namespace

bool Audience::Present() { return PresentFlag(); }

void Audience::SetPresent(bool present) { PresentFlag() = present; }

} // namespace Engine
