#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace Engine {

// CPU-side RGBA image; render backends upload it on first use and drop their copy when it dies.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes ownership of the surface (converted to RGBA32 when needed); null in, null out.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // Loads a PNG (or any format the image library reads); null and logged on failure. A PNG is
    // only opened for its size here and decoded when its pixels are first asked for.
    static std::shared_ptr<Texture> Load(const std::string& path);
    static std::shared_ptr<Texture> Solid(int width, int height, std::uint32_t rgba, std::string name);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    // The pixels, decoded on first use; null (logged once) when the file cannot be decoded.
    SDL_Surface* Surface() const;
    bool IsDecoded() const { return _surface != nullptr; }
    std::uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }

    // Every pixel opaque white (a shape meant to be tinted), read once: such a quad is a plain fill.
    bool IsOpaqueWhite() const;
    // Every pixel fully opaque, read once: drawing it needs no blending.
    bool IsOpaque() const;

    // Desaturated copy, made once and kept with the texture.
    std::shared_ptr<Texture> Grey() const;

private:
    Texture(SDL_Surface* surface, std::string name);
    Texture(std::string path, int width, int height);

    mutable SDL_Surface* _surface;
    std::string _name;
    std::uint64_t _id;
    // The file still to decode, for a texture loaded lazily.
    mutable std::string _pending;
    int _width = 0;
    int _height = 0;
    mutable std::shared_ptr<Texture> _grey;
    mutable int _opaqueWhite = -1;  // unknown until asked
    mutable int _opaque = -1;
};

} // namespace Engine
