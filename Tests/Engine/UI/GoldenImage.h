#pragma once
#include <gtest/gtest.h>

#include <string>

struct SDL_Surface;

namespace UiTest {

// How a drawn image differs from its golden: pixels whose colour, within the channel tolerance, the
// other image has not within one pixel of them, counted over the whole image and per square block.
struct ImageDifference {
    static constexpr int kBlockSize = 16;
    long changedPixels = 0;
    int worstBlockChanged = 0;  // changed pixels in the block with the most
    int worstBlockX = 0;        // that block's top-left pixel
    int worstBlockY = 0;
    // Rounding noise: scattered pixels, never a cluster the size of a stroke of a glyph.
    bool WithinNoise(int width, int height) const;
};

// Compares two RGBA32 images of one size; paints the changed pixels red on diff when given.
ImageDifference CompareImages(SDL_Surface* actual, SDL_Surface* expected, SDL_Surface* diff = nullptr);

// Loads a PNG as RGBA32, or null.
SDL_Surface* LoadRgba(const std::string& path);

// Compares a drawn image with Tests/Fixtures/Golden/<name>.png within the renderer's noise. On a
// mismatch (or a missing golden) it writes <name>.actual.png and <name>.diff.png under
// golden-out/ in the working directory and fails naming them. CARDGAME_UPDATE_GOLDEN=1 rewrites
// the golden instead.
::testing::AssertionResult MatchesGolden(SDL_Surface* actual, const std::string& name);

// Lays the canvases out and draws the current screen with the software renderer at the screen's
// size; the surface lives until the next call.
SDL_Surface* DrawScreen();

} // namespace UiTest
