#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace GameTest {

// An RGBA32 source with every channel varying, alpha included unless opaque, so a wrong texel or
// rounding shows.
inline SDL_Surface* PatternSurface(int width, int height, bool opaque = false) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* texel = p + y * surface->pitch + x * 4;
            texel[0] = std::uint8_t(x * 37 + y * 11);
            texel[1] = std::uint8_t(x * 5 + y * 53);
            texel[2] = std::uint8_t(200 - x * 13);
            texel[3] = opaque ? 255 : std::uint8_t((x + y) % 3 == 0 ? 255 : (x * 29 + y * 17) % 256);
        }
    return surface;
}

// How many pixels of two 32-bit surfaces of one size hold different bytes.
inline int DifferingPixels(SDL_Surface* a, SDL_Surface* b) {
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            differing += std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch + x * 4,
                                     static_cast<std::uint8_t*>(b->pixels) + y * b->pitch + x * 4, 4) != 0;
    return differing;
}

} // namespace GameTest
