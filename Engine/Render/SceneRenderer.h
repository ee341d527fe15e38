#pragma once
#include "Engine/Render/RenderBackend.h"

namespace Engine {

// Draws one frame: the main camera's background and world sprites, then world and camera
// canvases, then screen overlay canvases, each group in its sorting order.
class SceneRenderer {
public:
    // Lays canvases out first (UpdateCanvases); call once per frame before drawing.
    static void PrepareFrame();
    static void Render(RenderBackend& backend);
};

} // namespace Engine
