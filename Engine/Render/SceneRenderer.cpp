/*
 * Records a frame's draws into a list and then replays the list to the real backend, so that a
 * draw can be judged against the ones that come after it. The list, the skip flag and the count
 * are static and shared by all callers.
 */
#include "Engine/Render/SceneRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

namespace {
bool skipHidden = true;
int hiddenSkipped = 0;

// The frame's draws in order, into a list so the hidden ones can be left out.
void DrawFrame(DrawList& list) {
    DrawContext context(list, {float(Screen::Width()), float(Screen::Height())});
    Camera* camera = Camera::Main();
    list.Clear(camera ? camera->backgroundColor.ToVec4() : glm::vec4(0, 0, 0, 1));
    if (camera)
        for (SpriteRenderer* sprite : SpriteRenderer::InDrawOrder())
            Guarded("sprite draw", [&] { sprite->Draw(context, *camera); });

    static std::vector<CanvasItem> items;
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        // A canvas that is not a screen overlay needs a camera to be placed by; without one it is
        // passed over.
        if (canvas->renderMode != RenderMode::ScreenSpaceOverlay && !canvas->EventCamera()) continue;
        items.clear();
        canvas->Collect(items);
        for (const CanvasItem& item : items) Guarded("graphic draw", [&] { item.graphic->Draw(context, item.clip); });
    }
}
} // namespace

void SceneRenderer::PrepareFrame() { Guarded("canvas layout", [] { Canvas::UpdateCanvases(); }); }

void SceneRenderer::Render(RenderBackend& backend) {
    static DrawList list;
    list.Begin(backend.OutputSize());
    DrawFrame(list);
    hiddenSkipped = list.Replay(backend, skipHidden);
    list.Begin(backend.OutputSize());  // lets go of the frame's textures
    // The replay may end with a clip set; it is removed so that it does not carry into the next
    // frame.
    backend.SetClip(std::nullopt);
    backend.Present();
}

void SceneRenderer::SetSkipHiddenDraws(bool skip) { skipHidden = skip; }

int SceneRenderer::HiddenDrawsSkipped() { return hiddenSkipped; }

} // namespace Engine
