#pragma once
#include "Engine/Render/RenderBackend.h"

namespace Engine {

// Draws one frame: the main camera's background and world sprites, then world and camera
// canvases, then screen overlay canvases, each group in its sorting order. Draws that a later
// opaque one covers entirely are left out.
class SceneRenderer {
public:
    // Lays canvases out first (UpdateCanvases); call once per frame before drawing.
    static void PrepareFrame();
    static void Render(RenderBackend& backend);
    // Whether hidden draws are left out (on by default); off draws every one, for comparison.
    static void SetSkipHiddenDraws(bool skip);
    // How many draws the last frame left out.
    static int HiddenDrawsSkipped();
};

} // namespace Engine
