#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

namespace Engine {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};

SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}
} // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : _surface(surface), _name(std::move(name)), _id(nextTextureId++) {}

Texture::~Texture() { SDL_FreeSurface(_surface); }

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
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Texture: cannot load " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, path);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, std::uint32_t rgba, std::string name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
    return FromSurface(surface, std::move(name));
}

int Texture::Width() const { return _surface->w; }
int Texture::Height() const { return _surface->h; }

std::shared_ptr<Texture> Texture::Grey() const {
    if (_grey) return _grey;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            std::uint8_t* p = row + x * 4;
            auto grey = static_cast<std::uint8_t>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
            p[0] = p[1] = p[2] = grey;
        }
    }
    SDL_UnlockSurface(copy);
    _grey = FromSurface(copy, _name + "#grey");
    return _grey;
}

} // namespace Engine
