#include "Engine/Render/SceneRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

void SceneRenderer::PrepareFrame() { Guarded("canvas layout", [] { Canvas::UpdateCanvases(); }); }

void SceneRenderer::Render(RenderBackend& backend) {
    DrawContext context(backend, {float(Screen::Width()), float(Screen::Height())});
    Camera* camera = Camera::Main();
    backend.Clear(camera ? camera->backgroundColor.ToVec4() : glm::vec4(0, 0, 0, 1));
    if (camera)
        for (SpriteRenderer* sprite : SpriteRenderer::InDrawOrder())
            Guarded("sprite draw", [&] { sprite->Draw(context, *camera); });

    std::vector<CanvasItem> items;
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        if (canvas->renderMode != RenderMode::ScreenSpaceOverlay && !canvas->EventCamera()) continue;
        items.clear();
        canvas->Collect(items);
        for (const CanvasItem& item : items) Guarded("graphic draw", [&] { item.graphic->Draw(context, item.clip); });
    }
    backend.SetClip(std::nullopt);
    backend.Present();
}

} // namespace Engine
