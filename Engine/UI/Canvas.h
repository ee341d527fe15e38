#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/Rect.h"
#include "Engine/UI/RectTransform.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace Engine {

class Camera;
class Graphic;
template <typename T> class FieldList;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// A graphic in drawing order, with the screen rectangle (pixels, y up) it is clipped to.
struct CanvasItem {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;
};

// Root of an interface tree: draws its graphics in hierarchy order over the screen or in the world.
class Canvas : public Component {
public:
    static void DeclareFields(FieldList<Canvas>& fields);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;

    RectTransform& GetRectTransform() const;
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Canvas units to screen pixels, from a canvas scaler on the root canvas (1 without one).
    float ScaleFactor() const;
    // Camera that sees this canvas; null for a screen overlay.
    Camera* EventCamera() const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;

    // Graphics of this canvas's tree in drawing order (inactive and disabled ones left out).
    void Collect(std::vector<CanvasItem>& out) const;

    // Fired just before the canvases are laid out and drawn.
    static Event<>& WillRenderCanvases();
    // Enabled root canvases, back to front.
    static std::vector<Canvas*> RootCanvasesInOrder();
    // Fits root canvases to the screen, rebuilds layouts and places every rectangle.
    static void UpdateCanvases();
    // Only fits the root canvases to the screen: enough for hit tests where nothing is drawn.
    static void FitRootCanvases();

    Canvas();
    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FitToScreen();
    bool ChainUnchanged() const;

    // Whether a canvas sits above, kept with the parent chain it was worked out for; any canvas
    // made, destroyed, enabled or disabled anywhere makes every canvas work it out again.
    mutable std::vector<const Transform*> _checkedChain;
    mutable unsigned _checkedChanges = 0;
    mutable bool _root = true;
};

} // namespace Engine
