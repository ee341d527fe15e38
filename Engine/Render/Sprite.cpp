/*
 * Builds sprites, each a pixel region of a shared texture, and turns positions inside that region
 * into texture coordinates. Static initialisation registers a loader for image extensions, which
 * goes through LoadWithMeta and its optional sidecar settings; Load skips the sidecar and takes
 * the border from its caller. Both yield null when the texture fails to load.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Engine {

// A zero or negative pixelsPerUnit, including one read from a sidecar, becomes 100.
Sprite::Sprite(std::shared_ptr<Texture> texture, glm::ivec4 region, glm::vec4 border, float pixelsPerUnit,
               glm::vec2 pivot)
    : _texture(std::move(texture)), _region(region), _border(border),
      _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f), _pivot(pivot) {
    if (_texture) name = std::filesystem::path(_texture->Name()).stem().string();
}

Sprite::~Sprite() = default;

namespace {
// Image files under the resource folder load as sprites.
const bool registered = [] {
    for (const char* extension : {"png", "jpg", "jpeg"})
        Resources::RegisterLoader(extension, [](const std::string& file) -> std::unique_ptr<Object> {
            return Sprite::LoadWithMeta(file);
        });
    return true;
}();

glm::vec2 ReadVec2(const nlohmann::json& json, const char* key, glm::vec2 fallback) {
    if (!json.contains(key) || !json[key].is_array() || json[key].size() != 2) return fallback;
    return {json[key][0].get<float>(), json[key][1].get<float>()};
}
} // namespace

// For "a.png" the sidecar is "a.png.meta"; without one, or with a rejected one, the defaults stand
// and the sprite still loads.
std::unique_ptr<Sprite> Sprite::LoadWithMeta(const std::string& path) {
    auto texture = Texture::Load(path);
    if (!texture) return nullptr;
    glm::vec4 border(0.0f);
    float pixelsPerUnit = 100.0f;
    glm::vec2 pivot(0.5f);
    std::ifstream metaFile(path + ".meta");
    if (metaFile) {
        // With exceptions turned off, bad JSON comes back as a discarded value, tested below.
        nlohmann::json meta = nlohmann::json::parse(metaFile, nullptr, false);
        // contains() is false on a non-object, so a top-level array passes here and is_object()
        // must reject it.
        bool borderOk = !meta.is_discarded() && (!meta.contains("border") ||
                        (meta["border"].is_array() && meta["border"].size() == 4));
        if (!borderOk || !meta.is_object()) {
            Log::Error("Sprite: " + path + ".meta must be an object with \"border\": [left, bottom, right, top]");
        } else {
            if (meta.contains("border"))
                for (int i = 0; i < 4; ++i) border[i] = meta["border"][i].is_number() ? meta["border"][i].get<float>() : 0.0f;
            if (meta.contains("pixelsPerUnit") && meta["pixelsPerUnit"].is_number())
                pixelsPerUnit = meta["pixelsPerUnit"].get<float>();
            pivot = ReadVec2(meta, "pivot", pivot);
        }
    }
    // The size is read before the texture is moved from.
    glm::ivec4 region{0, 0, texture->Width(), texture->Height()};
    return std::make_unique<Sprite>(std::move(texture), region, border, pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, glm::vec4 border) {
    auto texture = Texture::Load(path);
    if (!texture) return nullptr;
    glm::ivec4 region{0, 0, texture->Width(), texture->Height()};
    return std::make_shared<Sprite>(std::move(texture), region, border);
}

glm::vec2 Sprite::Uv(glm::vec2 fraction) const {
    return UvAtPixel(fraction * SizeInPixels());
}

// Pixels count up from the region's bottom, v down from the texture's top. With region {0, 0, 64,
// 32} filling its texture, pixel (16, 8) gives (0.25, 0.75).
glm::vec2 Sprite::UvAtPixel(glm::vec2 pixel) const {
    if (!_texture) return pixel;
    float u = (_region.x + pixel.x) / float(_texture->Width());
    float v = (_region.y + _region.w - pixel.y) / float(_texture->Height());
    return {u, v};
}

// Made on first use, then shared; null without a texture.
std::shared_ptr<Sprite> Sprite::Grey() const {
    if (_grey || !_texture) return _grey;
    _grey = std::make_shared<Sprite>(_texture->Grey(), _region, _border, _pixelsPerUnit, _pivot);
    _grey->name = name;
    return _grey;
}

} // namespace Engine
