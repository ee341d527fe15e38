/*
 * Owns RGBA pixel surfaces and the facts derived from them. Load reads only the header of a PNG
 * and leaves decoding to the first Surface call, while other formats are decoded at once. Whatever
 * needs pixels, such as the opacity checks and Grey, goes through Surface and so may trigger that
 * decoding; Width and Height do not. Surfaces are converted to RGBA32 on the way in, which lets
 * the pixel loops assume four bytes in the order R, G, B, A.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>

namespace Engine {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};

// Takes ownership of its argument: the caller must use only the result. When conversion fails the
// input is already freed and null comes back.
SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}
// Width and height from a PNG's header (the signature, then the IHDR chunk); false for anything else.
bool ReadPngSize(const std::string& path, int& width, int& height) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), head.begin())) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    auto word = [&](int at) {
        return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
               std::uint32_t(head[at + 3]);
    };
    // PNG numbers are big-endian: the bytes 00 00 01 00 mean 256. Bytes 0 to 7 hold the signature,
    // 8 to 11 the chunk length, 12 to 15 its type, and width and height follow at 16 and 20.
    const std::uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = int(w);
    height = int(h);
    return true;
}

SDL_Surface* Decode(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Texture: cannot load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    surface = ToRgba(surface);
    if (!surface) Log::Error("Texture " + path + ": cannot convert to RGBA: " + SDL_GetError());
    return surface;
}
} // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : _surface(surface), _name(std::move(name)), _id(nextTextureId++), _width(surface->w), _height(surface->h) {}

// Members are initialised in the order the class declares them, so _name must come before
// _pending, which moves the path away.
Texture::Texture(std::string path, int width, int height)
    : _surface(nullptr), _name(path), _id(nextTextureId++), _pending(std::move(path)), _width(width), _height(height) {}

SDL_Surface* Texture::Surface() const {
    if (!_surface && !_pending.empty()) {
        _surface = Decode(_pending);
        _pending.clear();  // a file that fails is reported once
        // Callers may already have used the size from the header, so pixels of another size are
        // discarded and the texture stays without a surface.
        if (_surface && (_surface->w != _width || _surface->h != _height)) {
            Log::Error("Texture " + _name + ": decoded size differs from its header");
            SDL_FreeSurface(_surface);
            _surface = nullptr;
        }
    }
    return _surface;
}

Texture::~Texture() {
    if (_surface) SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    surface = ToRgba(surface);
    if (!surface) {
        Log::Error("Texture " + name + ": cannot convert to RGBA: " + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    // Headless runs never draw, and a battle names far more images than one screen shows.
    int width = 0, height = 0;
    // A PNG with a good header gives a texture even if its pixel data later fails to decode, so a
    // non-null result does not guarantee a non-null Surface. Anything else that fails gives null
    // here.
    if (ReadPngSize(path, width, height)) return std::shared_ptr<Texture>(new Texture(path, width, height));
    SDL_Surface* surface = Decode(path);
    return surface ? std::shared_ptr<Texture>(new Texture(surface, path)) : nullptr;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, std::uint32_t rgba, std::string name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // The colour is packed with red in the highest byte: 0xFF8000FF means red 255, green 128, blue
    // 0, alpha 255.
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
    return FromSurface(surface, std::move(name));
}

int Texture::Width() const { return _width; }
int Texture::Height() const { return _height; }

namespace {
// Whether every byte of the RGBA surface that the mask picks (all four, or alpha only) is 255.
bool AllBytesFull(SDL_Surface* pixels, bool alphaOnly) {
    if (!pixels) return false;
    bool full = true;
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h && full; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
        for (int x = alphaOnly ? 3 : 0; x < pixels->w * 4 && full; x += alphaOnly ? 4 : 1) full = row[x] == 255;
    }
    SDL_UnlockSurface(pixels);
    return full;
}
} // namespace

bool Texture::IsOpaqueWhite() const {
    // A negative value means not checked yet; afterwards the answer is kept as 0 or 1. A texture
    // whose pixels cannot be had counts as not white.
    if (_opaqueWhite < 0) _opaqueWhite = AllBytesFull(Surface(), false) ? 1 : 0;
    return _opaqueWhite == 1;
}

bool Texture::IsOpaque() const {
    if (_opaque < 0) _opaque = AllBytesFull(Surface(), true) ? 1 : 0;
    return _opaque == 1;
}

std::shared_ptr<Texture> Texture::Grey() const {
    if (_grey) return _grey;
    if (!Surface()) return nullptr;
    // Conversion makes a new surface even when the format already matches, so the original pixels
    // stay untouched.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            std::uint8_t* p = row + x * 4;
            // The weights add up to 1, so white stays 255, and the added 0.5 rounds to nearest:
            // pure red gives 76.245 and becomes 76. Alpha is left alone.
            auto grey = static_cast<std::uint8_t>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
            p[0] = p[1] = p[2] = grey;
        }
    }
    SDL_UnlockSurface(copy);
    // Only a finished copy is remembered; after a failure the next call tries again.
    _grey = FromSurface(copy, _name + "#grey");
    return _grey;
}

} // namespace Engine
