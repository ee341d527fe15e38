#pragma once
#include "Engine/Core/Object.h"
#include "Engine/Render/Rect.h"
#include "Engine/Render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine {

// A region of a texture with optional nine-slice borders, as images and sprite renderers draw it.
class Sprite : public Object {
public:
    // region is in texture pixels, top-left origin; border is left, bottom, right, top in pixels.
    Sprite(std::shared_ptr<Texture> texture, glm::ivec4 region, glm::vec4 border = glm::vec4(0.0f),
           float pixelsPerUnit = 100.0f, glm::vec2 pivot = glm::vec2(0.5f));
    // The whole image file as one sprite; null (and logged) when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path, glm::vec4 border = glm::vec4(0.0f));
    // Same, reading border, pixels per unit and pivot from an optional "<file>.meta" JSON beside it.
    static std::unique_ptr<Sprite> LoadWithMeta(const std::string& path);
    ~Sprite() override;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    glm::ivec4 Region() const { return _region; }
    glm::vec4 Border() const { return _border; }
    bool HasBorder() const { return _border != glm::vec4(0.0f); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 SizeInPixels() const { return {float(_region.z), float(_region.w)}; }
    std::string name;

    // Texture coordinate of a point given as a fraction of the region, y up.
    glm::vec2 Uv(glm::vec2 fraction) const;
    // Texture coordinate of a point given in region pixels from the lower-left corner.
    glm::vec2 UvAtPixel(glm::vec2 pixel) const;

    // The same region of the desaturated texture, made once per sprite.
    std::shared_ptr<Sprite> Grey() const;

private:
    std::shared_ptr<Texture> _texture;
    glm::ivec4 _region;
    glm::vec4 _border;
    float _pixelsPerUnit;
    glm::vec2 _pivot;
    mutable std::shared_ptr<Sprite> _grey;
};

} // namespace Engine
