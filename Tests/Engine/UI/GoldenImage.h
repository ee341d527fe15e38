#pragma once
#include <gtest/gtest.h>

#include <string>

struct SDL_Surface;

namespace UiTest {

// Compares a drawn image with Tests/Fixtures/Golden/<name>.png within a small tolerance. On a
// mismatch (or a missing golden) it writes <name>.actual.png and <name>.diff.png under
// golden-out/ in the working directory and fails naming them. CARDGAME_UPDATE_GOLDEN=1 rewrites
// the golden instead.
::testing::AssertionResult MatchesGolden(SDL_Surface* actual, const std::string& name);

// Lays the canvases out and draws the current screen with the software renderer at the screen's
// size; the surface lives until the next call.
SDL_Surface* DrawScreen();

} // namespace UiTest
