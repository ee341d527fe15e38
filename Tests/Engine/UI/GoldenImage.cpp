/*
 * Draws the current scene in software and compares it with a stored PNG, allowing for small
 * rendering noise. A pixel counts as changed only if its colour is missing from the other image's
 * neighbourhood, and the counts are kept both for the whole image and per block, so that a small
 * but dense change is not lost in a large picture. A mismatch leaves the drawn image, and where
 * the sizes agree a difference image, in an output folder; an environment variable makes the drawn
 * image the new golden instead.
 */
#include "Tests/Engine/UI/GoldenImage.h"

#include "Engine/Platform/Display.h"
#include "Engine/Platform/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace UiTest {

namespace {
// A channel may differ this much (anti-aliasing, rounding) before the pixel counts as changed.
constexpr int kChannelTolerance = 24;
// Share of changed pixels allowed over the whole image.
constexpr double kPixelTolerance = 0.002;
// Changed pixels allowed in one block: a changed glyph changes many more in the blocks it covers.
constexpr int kBlockPixelLimit = 4;

// Expects four bytes per pixel and coordinates inside the surface. Rows are stepped by pitch,
// since they may be padded beyond w * 4.
const std::uint8_t* Pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

// Alpha counts like the colours. A difference of exactly 24 is still close, 25 is not.
bool Close(const std::uint8_t* a, const std::uint8_t* b) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(int(a[c]) - int(b[c])) > kChannelTolerance) return false;
    return true;
}

// Whether some pixel of `image` at most one pixel away from (x, y) is close to `colour`: an edge that
// the sampler's rounding moves by a pixel is still found.
bool FoundNearby(SDL_Surface* image, int x, int y, const std::uint8_t* colour) {
    for (int ny = std::max(0, y - 1); ny <= std::min(image->h - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(image->w - 1, x + 1); ++nx)
            if (Close(Pixel(image, nx, ny), colour)) return true;
    return false;
}
} // namespace

// Gives null when loading or converting fails; otherwise the caller frees the surface. RGBA32
// fixes the byte order as R, G, B, A on any platform, which the per-channel code relies on.
SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// Both limits have to hold. At 200x100 the share allows 40 changed pixels, but 5 of them in one
// block already fail.
bool ImageDifference::WithinNoise(int width, int height) const {
    const double share = double(changedPixels) / double(long(width) * long(height));
    return share <= kPixelTolerance && worstBlockChanged <= kBlockPixelLimit;
}

// Both images need the same size and four-byte pixels, as the loops run over the size of actual
// only. diff may be null; otherwise it needs that size too.
ImageDifference CompareImages(SDL_Surface* actual, SDL_Surface* expected, SDL_Surface* diff) {
    ImageDifference result;
    constexpr int block = ImageDifference::kBlockSize;
    // Rounded up, so a partial block at the right or bottom edge gets its own counter.
    const int blocksWide = (actual->w + block - 1) / block;
    std::vector<int> perBlock(std::size_t(blocksWide) * std::size_t((actual->h + block - 1) / block), 0);
    for (int y = 0; y < actual->h; ++y) {
        for (int x = 0; x < actual->w; ++x) {
            const std::uint8_t *a = Pixel(actual, x, y), *e = Pixel(expected, x, y);
            // Changed: a colour the other image has nowhere near, in either direction.
            const bool differs =
                !Close(a, e) && (!FoundNearby(expected, x, y, a) || !FoundNearby(actual, x, y, e));
            // One direction is not enough: where a thin line has vanished, the background now
            // drawn is still found beside the line in the golden, and only the search for the
            // line's colour in the drawn image fails.
            if (differs) {
                ++result.changedPixels;
                int& count = perBlock[std::size_t(y / block) * std::size_t(blocksWide) + std::size_t(x / block)];
                // Strictly greater, so on a tie the block that reached the count first stays the
                // reported one.
                if (++count > result.worstBlockChanged) {
                    result.worstBlockChanged = count;
                    result.worstBlockX = x / block * block;
                    result.worstBlockY = y / block * block;
                }
            }
            if (!diff) continue;
            auto* d = const_cast<std::uint8_t*>(Pixel(diff, x, y));
            // Unchanged pixels show the golden at a quarter of its brightness, so the red ones
            // stand out.
            d[0] = differs ? 255 : e[0] / 4;
            d[1] = differs ? 0 : e[1] / 4;
            d[2] = differs ? 0 : e[2] / 4;
            d[3] = 255;
        }
    }
    return result;
}

SDL_Surface* DrawScreen() {
    static std::unique_ptr<Engine::SdlRenderBackend> backend;
    // The static pointer keeps the backend alive after the return, and the next call replaces it.
    // Use the returned surface before drawing again, and do not free it.
    backend = Engine::SdlRenderBackend::Software(Engine::Screen::Width(), Engine::Screen::Height());
    Engine::SceneRenderer::PrepareFrame();
    Engine::SceneRenderer::Render(*backend);
    return backend->Target();
}

::testing::AssertionResult MatchesGolden(SDL_Surface* actual, const std::string& name) {
    if (!actual) return ::testing::AssertionFailure() << "nothing was drawn for " << name;
    std::string golden = std::string(CARDGAME_FIXTURES) + "/Golden/" + name + ".png";
    const char* update = std::getenv("CARDGAME_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites the golden, and then the test passes without comparing
    // anything.
    if (update && std::string(update) == "1") {
        Engine::SaveSurfacePng(actual, golden);
        return ::testing::AssertionSuccess() << "golden rewritten: " << golden;
    }
    std::filesystem::path outDir = std::filesystem::current_path() / "golden-out";
    std::filesystem::create_directories(outDir);
    std::string actualPath = (outDir / (name + ".actual.png")).string();
    std::string diffPath = (outDir / (name + ".diff.png")).string();

    SDL_Surface* expected = LoadRgba(golden);
    if (!expected) {
        Engine::SaveSurfacePng(actual, actualPath);
        return ::testing::AssertionFailure() << "no golden image " << golden << "; the drawn one is at " << actualPath;
    }
    // Has to come before the comparison, which would read outside a smaller golden.
    if (expected->w != actual->w || expected->h != actual->h) {
        Engine::SaveSurfacePng(actual, actualPath);
        // The message is built before the golden is freed, because it reads its size.
        auto failure = ::testing::AssertionFailure() << name << ": size " << actual->w << "x" << actual->h
                                                      << " but the golden is " << expected->w << "x" << expected->h
                                                      << "; drawn image at " << actualPath;
        SDL_FreeSurface(expected);
        return failure;
    }
    SDL_Surface* diff = SDL_CreateRGBSurfaceWithFormat(0, actual->w, actual->h, 32, SDL_PIXELFORMAT_RGBA32);
    const ImageDifference difference = CompareImages(actual, expected, diff);
    SDL_FreeSurface(expected);
    if (difference.WithinNoise(actual->w, actual->h)) {
        SDL_FreeSurface(diff);
        return ::testing::AssertionSuccess();
    }
    // Files are written only on failure, so a pass does not replace images left by an earlier run.
    Engine::SaveSurfacePng(actual, actualPath);
    Engine::SaveSurfacePng(diff, diffPath);
    SDL_FreeSurface(diff);
    const double share = double(difference.changedPixels) / double(long(actual->w) * long(actual->h));
    return ::testing::AssertionFailure() << name << ": " << difference.changedPixels << " pixels differ (" << share * 100
                                         << "%), " << difference.worstBlockChanged << " of them in the "
                                         << ImageDifference::kBlockSize << "-pixel block at (" << difference.worstBlockX
                                         << ", " << difference.worstBlockY << "); drawn image at " << actualPath
                                         << ", differences in red at " << diffPath;
}

} // namespace UiTest
