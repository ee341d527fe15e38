#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/Render/SoftwareBlit.h"
#include "Tests/Support/TestPictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

using namespace Engine;

namespace {

using GameTest::DifferingPixels;
using GameTest::PatternSurface;

// The same colours with alpha in runs along each row (opaque, clear, then varying), as sprites
// have them: whole groups of texels that cover or leave the pixels below.
SDL_Surface* RunsSurface(int width, int height) {
    SDL_Surface* surface = PatternSurface(width, height);
    auto* p = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int run = (x + y / 3) % 12;
            if (run < 8) p[y * surface->pitch + x * 4 + 3] = run < 5 ? 255 : 0;
        }
    return surface;
}

// An opaque background with a gradient, so blending reads what lies under it; the pixel at
// (x, y) gets the colour of (x - margin, y - margin).
void PaintBackground(SDL_Surface* target, int margin = 0) {
    auto* p = static_cast<std::uint8_t*>(target->pixels);
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x) {
            const Uint32 colour = SDL_MapRGBA(target->format, std::uint8_t((x - margin) * 7), std::uint8_t((y - margin) * 9), 90, 255);
            std::memcpy(p + y * target->pitch + x * 4, &colour, 4);
        }
}

// The same with alpha varying too (where the format keeps it), so the blend's alpha shows.
void PaintTranslucentBackground(SDL_Surface* target) {
    auto* p = static_cast<std::uint8_t*>(target->pixels);
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x) {
            const Uint32 colour = SDL_MapRGBA(target->format, std::uint8_t(x * 7), std::uint8_t(y * 9), 90, std::uint8_t(x * 13 + y * 29));
            std::memcpy(p + y * target->pitch + x * 4, &colour, 4);
        }
}

struct CopyCase {
    const char* name;
    SDL_Rect from;
    SDL_Rect to;
    SDL_RendererFlip flip;
    BlitTint tint;
    bool additive;
    // The renderer's mirrored path blends with a coarser rounding; the texels are the same.
    int tolerance = 0;
};

// The copy the renderer's own software path makes, for comparison. It draws on a canvas with a
// wide margin, so the whole copy fits, and returns the part that corresponds to the target: a
// copy running off the target must show the same texels as if nothing were cut.
SDL_Surface* RendererCopy(SDL_Surface* source, const CopyCase& c, int width, int height,
                          Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    constexpr int Margin = 64;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * Margin, height + 2 * Margin, 32, format);
    PaintBackground(canvas, Margin);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
    SDL_SetTextureBlendMode(texture, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    SDL_Rect to{c.to.x + Margin, c.to.y + Margin, c.to.w, c.to.h};
    SDL_RenderCopyEx(renderer, texture, &c.from, &to, 0.0, nullptr, c.flip);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    SDL_Rect window{Margin, Margin, width, height};
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(canvas, &window, target, nullptr);
    SDL_FreeSurface(canvas);
    return target;
}

// The largest difference of any channel the format keeps (a padding byte is not a colour).
int WorstChannelDifference(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint32 pa = 0, pb = 0;
            std::memcpy(&pa, static_cast<std::uint8_t*>(a->pixels) + y * a->pitch + x * 4, 4);
            std::memcpy(&pb, static_cast<std::uint8_t*>(b->pixels) + y * b->pitch + x * 4, 4);
            std::uint8_t ca[4], cb[4];
            SDL_GetRGBA(pa, a->format, &ca[0], &ca[1], &ca[2], &ca[3]);
            SDL_GetRGBA(pb, b->format, &cb[0], &cb[1], &cb[2], &cb[3]);
            for (int i = 0; i < 4; ++i) worst = std::max(worst, std::abs(int(ca[i]) - int(cb[i])));
        }
    return worst;
}

// Scaled, tinted, mirrored and additive copies land on exactly the pixels the renderer's own
// (much slower) scaler gives, whole or running off the target's edges.
TEST(SoftwareBlit, CopiesMatchTheRenderersOwnScaledBlits) {
    const CopyCase cases[] = {
        {"enlarged", {0, 0, 7, 5}, {3, 2, 23, 17}, SDL_FLIP_NONE, {}, false},
        {"shrunk", {0, 0, 16, 12}, {4, 4, 5, 7}, SDL_FLIP_NONE, {}, false},
        {"part of the source", {3, 2, 9, 7}, {1, 1, 30, 20}, SDL_FLIP_NONE, {}, false},
        {"tinted and faded", {0, 0, 16, 12}, {2, 3, 27, 19}, SDL_FLIP_NONE, {198, 120, 60, 140}, false},
        {"additive", {0, 0, 16, 12}, {0, 0, 21, 13}, SDL_FLIP_NONE, {160, 176, 192, 141}, true},
        {"off the edges", {0, 0, 16, 12}, {-9, -5, 50, 40}, SDL_FLIP_NONE, {}, false},
        {"tinted at one to one", {0, 0, 16, 12}, {5, 6, 16, 12}, SDL_FLIP_NONE, {90, 200, 255, 255}, false},
        {"tinted and enlarged", {2, 1, 7, 5}, {3, 2, 23, 17}, SDL_FLIP_NONE, {198, 120, 60, 255}, false},
        {"mirrored", {0, 0, 16, 12}, {2, 1, 24, 18}, SDL_FLIP_HORIZONTAL, {}, false, 2},
        {"upside down", {0, 0, 16, 12}, {2, 1, 24, 18}, SDL_FLIP_VERTICAL, {}, false, 2},
    };
    // Opaque rows of an enlarged copy are drawn once and copied to the rows that repeat them.
    const std::pair<const char*, SDL_Surface*> sources[] = {{"varying alpha", PatternSurface(16, 12)},
                                                            {"alpha in runs", RunsSurface(16, 12)},
                                                            {"opaque", PatternSurface(16, 12, true)}};
    for (auto [sourceName, source] : sources) {
        // The test surfaces' byte order, and the window's with and without alpha.
        for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
            for (const CopyCase& c : cases) {
                SCOPED_TRACE(std::string(c.name) + " from " + sourceName + " on " + SDL_GetPixelFormatName(format));
                SDL_Surface* expected = RendererCopy(source, c, 32, 24, format);
                SDL_Surface* actual = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, format);
                PaintBackground(actual);
                SoftwareBlit::Copy(actual, {0, 0, 32, 24}, source, c.from, c.to, c.flip & SDL_FLIP_HORIZONTAL,
                                   c.flip & SDL_FLIP_VERTICAL, c.tint, c.additive);
                EXPECT_LE(WorstChannelDifference(expected, actual), c.tolerance);
                // Columns picked once and read back give the same bytes as fetching them.
                SoftwareBlit::PickedColumns picked;
                SoftwareBlit::PickColumns(source, c.from, c.to.w, c.flip & SDL_FLIP_HORIZONTAL, picked);
                SDL_Surface* fromPicked = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, format);
                PaintBackground(fromPicked);
                SoftwareBlit::Copy(fromPicked, {0, 0, 32, 24}, source, c.from, c.to, c.flip & SDL_FLIP_HORIZONTAL,
                                   c.flip & SDL_FLIP_VERTICAL, c.tint, c.additive, &picked);
                EXPECT_EQ(DifferingPixels(actual, fromPicked), 0);
                for (SDL_Surface* s : {expected, actual, fromPicked}) SDL_FreeSurface(s);
            }
        SDL_FreeSurface(source);
    }
}

// Fills replace, blend or add exactly as the renderer's own fills do, in every target format.
TEST(SoftwareBlit, FillsMatchTheRenderersOwnFills) {
    struct FillCase {
        SDL_BlendMode blend;
        SoftwareBlit::FillMode mode;
        BlitTint colour;
    };
    const FillCase cases[] = {
        {SDL_BLENDMODE_NONE, SoftwareBlit::FillMode::Replace, {200, 100, 50, 255}},
        {SDL_BLENDMODE_BLEND, SoftwareBlit::FillMode::Blend, {200, 100, 50, 130}},
        {SDL_BLENDMODE_BLEND, SoftwareBlit::FillMode::Blend, {17, 250, 140, 3}},
        {SDL_BLENDMODE_ADD, SoftwareBlit::FillMode::Add, {120, 60, 200, 170}},
    };
    const SDL_Rect rect{3, 2, 21, 13}, clip{5, 0, 30, 12};
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const FillCase& c : cases) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " mode " + std::to_string(int(c.mode)) +
                         " alpha " + std::to_string(c.colour.a));
            SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, format);
            PaintBackground(expected);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_RenderFillRect(renderer, &rect);
            SDL_RenderFlush(renderer);
            SDL_DestroyRenderer(renderer);
            SDL_Surface* actual = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, format);
            PaintBackground(actual);
            SoftwareBlit::Fill(actual, clip, rect, c.colour, c.mode);
            EXPECT_EQ(WorstChannelDifference(expected, actual), 0);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(actual);
        }
    }
}

// A blended fill works the colour's share out once per draw; it must give the bytes of a copy of
// one texel of that colour, the blend every other draw makes, at every width (the four-pixel
// steps and the pixels left over) and in every target format.
TEST(SoftwareBlit, BlendedFillsGiveTheBytesOfACopyOfTheirColour) {
    const BlitTint colours[] = {{200, 100, 50, 130}, {0, 0, 0, 3}, {255, 255, 255, 1}, {17, 250, 140, 254},
                                {90, 30, 220, 64}, {0, 0, 0, 0}};
    const SDL_Rect rects[] = {{0, 0, 32, 24}, {3, 2, 1, 5}, {5, 1, 3, 7}, {6, 4, 9, 9}, {1, 7, 26, 3}};
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const BlitTint& colour : colours)
            for (const SDL_Rect& rect : rects) {
                SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " alpha " + std::to_string(colour.a) +
                             " width " + std::to_string(rect.w));
                SDL_Surface* texel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
                const std::uint8_t bytes[4] = {colour.r, colour.g, colour.b, colour.a};
                std::memcpy(texel->pixels, bytes, 4);
                SDL_Surface* copied = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, format);
                SDL_Surface* filled = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, format);
                PaintTranslucentBackground(copied);
                PaintTranslucentBackground(filled);
                SoftwareBlit::Copy(copied, {0, 0, 32, 24}, texel, {0, 0, 1, 1}, rect, false, false, {}, false);
                SoftwareBlit::Fill(filled, {0, 0, 32, 24}, rect, colour, SoftwareBlit::FillMode::Blend);
                EXPECT_EQ(DifferingPixels(copied, filled), 0);
                for (SDL_Surface* s : {texel, copied, filled}) SDL_FreeSurface(s);
            }
}

std::uint32_t PixelAt(SDL_Surface* surface, int x, int y) {
    return *reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4);
}

TEST(SoftwareBlit, MirroredCopiesReverseTheTexelOrderAndClippingKeepsTheRest) {
    SDL_Surface* source = PatternSurface(8, 4);
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* mirrored = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    PaintBackground(plain);
    PaintBackground(mirrored);
    SoftwareBlit::Copy(plain, {0, 0, 16, 8}, source, {0, 0, 8, 4}, {0, 0, 16, 8}, false, false, {}, false);
    SoftwareBlit::Copy(mirrored, {0, 0, 16, 8}, source, {0, 0, 8, 4}, {0, 0, 16, 8}, true, true, {}, false);
    int mismatches = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // The background differs from place to place, so compare the texel's own colour: opaque ones.
            auto* texel = static_cast<std::uint8_t*>(source->pixels) + (y / 2) * source->pitch + (x / 2) * 4;
            if (texel[3] != 255) continue;
            mismatches += PixelAt(plain, x, y) != PixelAt(mirrored, 15 - x, 7 - y);
        }
    EXPECT_EQ(mismatches, 0);

    SDL_Surface* clipped = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    PaintBackground(clipped);
    SDL_Surface* untouched = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    PaintBackground(untouched);
    SoftwareBlit::Copy(clipped, {4, 2, 6, 3}, source, {0, 0, 8, 4}, {0, 0, 16, 8}, false, false, {}, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            bool inside = x >= 4 && x < 10 && y >= 2 && y < 5;
            EXPECT_EQ(PixelAt(clipped, x, y), inside ? PixelAt(plain, x, y) : PixelAt(untouched, x, y)) << x << "," << y;
        }
    for (SDL_Surface* s : {source, plain, mirrored, clipped, untouched}) SDL_FreeSurface(s);
}

// A quarter turn of a texture lands each texel exactly where the turn puts it; an axis-aligned
// parallelogram is the plain copy.
TEST(SoftwareBlit, ParallelogramsPlaceTexelsWhereTheTurnPutsThem) {
    SDL_Surface* source = PatternSurface(6, 4);
    SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    std::memset(turned->pixels, 0, std::size_t(turned->pitch) * 10);
    std::memset(reference->pixels, 0, std::size_t(reference->pitch) * 10);
    // The texture's top edge (v = 0) runs down the quad's right side, from (6, 1) to (6, 7).
    const SoftwareBlit::Corner corners[4] = {
        {{2, 1}, {0, 1}}, {{6, 1}, {0, 0}}, {{6, 7}, {1, 0}}, {{2, 7}, {1, 1}}};
    SoftwareBlit::CopyParallelogram(turned, {0, 0, 10, 10}, source, corners, {}, false);
    for (int v = 0; v < 4; ++v)
        for (int u = 0; u < 6; ++u) {
            SoftwareBlit::Copy(reference, {0, 0, 10, 10}, source, {u, v, 1, 1}, {5 - v, 1 + u, 1, 1}, false, false, {}, false);
        }
    EXPECT_EQ(DifferingPixels(turned, reference), 0);

    std::memset(turned->pixels, 0, std::size_t(turned->pitch) * 10);
    std::memset(reference->pixels, 0, std::size_t(reference->pitch) * 10);
    const SoftwareBlit::Corner straight[4] = {
        {{1, 9}, {0, 1}}, {{1, 1}, {0, 0}}, {{7, 1}, {1, 0}}, {{7, 9}, {1, 1}}};
    SoftwareBlit::CopyParallelogram(turned, {0, 0, 10, 10}, source, straight, {}, false);
    SoftwareBlit::Copy(reference, {0, 0, 10, 10}, source, {0, 0, 6, 4}, {1, 1, 6, 8}, false, false, {}, false);
    EXPECT_EQ(DifferingPixels(turned, reference), 0);
    for (SDL_Surface* s : {source, turned, reference}) SDL_FreeSurface(s);
}

// A backdrop (a large opaque image stretched over the screen), whose enlarged rows are drawn once
// and copied, shows the renderer's own scaled copy, also after the screen changes size.
TEST(SoftwareBlit, BackdropsShowTheRenderersOwnScaledCopyAtEverySize) {
    SDL_Surface* pattern = PatternSurface(8, 6, true);
    auto texture = Texture::FromSurface(SDL_ConvertSurfaceFormat(pattern, SDL_PIXELFORMAT_RGBA32, 0), "backdrop");
    auto backend = SdlRenderBackend::Software(40, 30);
    ASSERT_TRUE(backend);
    for (SDL_Rect to : {SDL_Rect{-3, -2, 47, 35}, SDL_Rect{-3, -2, 47, 35}, SDL_Rect{0, 0, 40, 31}}) {
        SCOPED_TRACE(to.w);
        PaintBackground(backend->Target());
        Mesh mesh;
        const float left = float(to.x), top = float(to.y), right = float(to.x + to.w), bottom = float(to.y + to.h);
        mesh.AddQuad({{left, bottom}, glm::vec4(1), {0, 1}}, {{left, top}, glm::vec4(1), {0, 0}},
                     {{right, top}, glm::vec4(1), {1, 0}}, {{right, bottom}, glm::vec4(1), {1, 1}});
        backend->Draw(texture.get(), mesh);
        backend->Present();
        SDL_Surface* expected = RendererCopy(pattern, {"backdrop", {0, 0, 8, 6}, to, SDL_FLIP_NONE, {}, false}, 40, 30);
        EXPECT_EQ(DifferingPixels(expected, backend->Target()), 0);
        SDL_FreeSurface(expected);
    }
    SDL_FreeSurface(pattern);
}

} // namespace
