#include "Engine/Render/Sprite.h"

#include <filesystem>

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, glm::ivec4 region, glm::vec4 border, float pixelsPerUnit,
               glm::vec2 pivot)
    : _texture(std::move(texture)), _region(region), _border(border),
      _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f), _pivot(pivot) {
    if (_texture) name = std::filesystem::path(_texture->Name()).stem().string();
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

glm::vec2 Sprite::UvAtPixel(glm::vec2 pixel) const {
    if (!_texture) return pixel;
    float u = (_region.x + pixel.x) / float(_texture->Width());
    float v = (_region.y + _region.w - pixel.y) / float(_texture->Height());
    return {u, v};
}

std::shared_ptr<Sprite> Sprite::Grey() const {
    if (_grey || !_texture) return _grey;
    _grey = std::make_shared<Sprite>(_texture->Grey(), _region, _border, _pixelsPerUnit, _pivot);
    _grey->name = name;
    return _grey;
}

} // namespace Engine
