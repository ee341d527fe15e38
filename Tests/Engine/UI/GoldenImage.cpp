#include "GoldenImage.h"

#include "Engine/Platform/Display.h"
#include "Engine/Render/SceneRenderer.h"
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

const std::uint8_t* Pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}
} // namespace

SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

bool ImageDifference::WithinNoise(int width, int height) const {
    const double share = double(changedPixels) / double(long(width) * long(height));
    return share <= kPixelTolerance && worstBlockChanged <= kBlockPixelLimit;
}

ImageDifference CompareImages(SDL_Surface* actual, SDL_Surface* expected, SDL_Surface* diff) {
    ImageDifference result;
    constexpr int block = ImageDifference::kBlockSize;
    const int blocksWide = (actual->w + block - 1) / block;
    std::vector<int> perBlock(std::size_t(blocksWide) * std::size_t((actual->h + block - 1) / block), 0);
    for (int y = 0; y < actual->h; ++y) {
        for (int x = 0; x < actual->w; ++x) {
            const std::uint8_t *a = Pixel(actual, x, y), *e = Pixel(expected, x, y);
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a[c]) - int(e[c])));
            const bool differs = worst > kChannelTolerance;
            if (differs) {
                ++result.changedPixels;
                int& count = perBlock[std::size_t(y / block) * std::size_t(blocksWide) + std::size_t(x / block)];
                if (++count > result.worstBlockChanged) {
                    result.worstBlockChanged = count;
                    result.worstBlockX = x / block * block;
                    result.worstBlockY = y / block * block;
                }
            }
            if (!diff) continue;
            auto* d = const_cast<std::uint8_t*>(Pixel(diff, x, y));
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
    backend = Engine::SdlRenderBackend::Software(Engine::Screen::Width(), Engine::Screen::Height());
    Engine::SceneRenderer::PrepareFrame();
    Engine::SceneRenderer::Render(*backend);
    return backend->Target();
}

::testing::AssertionResult MatchesGolden(SDL_Surface* actual, const std::string& name) {
    if (!actual) return ::testing::AssertionFailure() << "nothing was drawn for " << name;
    std::string golden = std::string(CARDGAME_FIXTURES) + "/Golden/" + name + ".png";
    const char* update = std::getenv("CARDGAME_UPDATE_GOLDEN");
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
    if (expected->w != actual->w || expected->h != actual->h) {
        Engine::SaveSurfacePng(actual, actualPath);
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
