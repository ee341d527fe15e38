#pragma once
#include "Engine/Render/Rect.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// How a sprite fills its rectangle.
struct SpriteMeshSettings {
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;
    // Local units per sprite pixel for borders (canvas reference pixels per unit / sprite's).
    float borderScale = 1.0f;
};

// Builds the local-space mesh (y up) of a sprite drawn into a rectangle; a null sprite draws plain colour.
void BuildSpriteMesh(Mesh& out, const Sprite* sprite, const Rect& rect, const glm::vec4& color,
                     const SpriteMeshSettings& settings);

} // namespace Engine
