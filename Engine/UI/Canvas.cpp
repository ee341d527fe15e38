/*
 * Finds the enabled canvases with no canvas above them, sizes the screen ones to the display, and
 * lists the graphics of a tree in drawing order with their clip rectangles. UpdateCanvases drives
 * the layout pass: it fires the event, then fits and rebuilds each root in order. Canvases share a
 * list of the enabled ones and a change counter, which construction, destruction, enabling and
 * disabling all bump. The root answer kept by each canvas and the kept drawing order are reused
 * only while that counter stands still and their other inputs match.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectMask2D.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Canvas)

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Bounding box of the projected corners, so a rotated rectangle gets the upright box around it.
// The huge starting values make the first corner set both ends.
Rect ScreenBox(const Canvas& canvas, const RectTransform& rect) {
    glm::vec2 min(1e30f), max(-1e30f);
    for (const glm::vec3& corner : rect.WorldCorners()) {
        glm::vec2 p = canvas.WorldToScreen(corner);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return Rect::MinMax(min, max);
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    glm::vec2 min = glm::max(a->Min(), b.Min()), max = glm::min(a->Max(), b.Max());
    // Raising max to at least min turns a miss into an empty rectangle instead of an inverted one:
    // spans 0 to 100 and 150 to 200 give 150 to 150.
    return Rect::MinMax(min, glm::max(min, max));
}

// Adds a node's graphics before its children's, so children are drawn over their parent. The clip
// is passed by value: a mask narrows it for its own object and everything below, while siblings
// keep the clip they came with. An inactive object ends the walk for its whole subtree.
void CollectFrom(const Canvas& canvas, const Transform& node, std::optional<Rect> clip, std::vector<CanvasItem>& out) {
    const GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    auto* rect = FastCast<const RectTransform>(&node);
    if (rect) {
        auto mask = object.GetComponent<RectMask2D>();
        if (mask && mask->IsActiveAndEnabled()) clip = Intersect(clip, ScreenBox(canvas, *rect));
    }
    // A graphic needs a rectangle to draw into; one on a plain transform is left out.
    if (rect) {
        for (const auto& component : object.Components()) {
            auto* graphic = FastCast<Graphic>(component.get());
            if (graphic && graphic->IsActiveAndEnabled()) out.push_back({graphic, clip});
        }
    }
    for (Transform* child : node.Children()) CollectFrom(canvas, *child, clip, out);
}

// Overlays sort after the camera and world canvases, whatever their sortingOrder.
int ModeLayer(RenderMode mode) { return mode == RenderMode::ScreenSpaceOverlay ? 1 : 0; }
} // namespace

void Canvas::DeclareFields(FieldList<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::renderMode)
        .Add("sortingOrder", &Canvas::sortingOrder)
        .Add("worldCamera", &Canvas::worldCamera)
        .Add("planeDistance", &Canvas::planeDistance);
}

namespace {
// Counts the changes that can make a canvas a root or not; starts above the never-checked 0.
unsigned& CanvasChanges() {
    static unsigned changes = 1;
    return changes;
}
} // namespace

Canvas::Canvas() { ++CanvasChanges(); }
Canvas::~Canvas() { ++CanvasChanges(); }

void Canvas::OnEnable() {
    ++CanvasChanges();
    // The list is in order of enabling, which is what decides between roots with equal sort keys.
    Enabled().push_back(this);
}
void Canvas::OnDisable() {
    ++CanvasChanges();
    std::erase(Enabled(), this);
}
void Canvas::OnDestroy() { ++CanvasChanges(); }

Event<>& Canvas::WillRenderCanvases() {
    static Event<> event;
    return event;
}

RectTransform& Canvas::GetRectTransform() const { return FastCastRef<RectTransform>(GetTransform()); }

// Compares the parents, nearest first, with the kept chain. The final depth test catches a chain
// that got shorter: two matching parents against three kept ones is a change.
bool Canvas::ChainUnchanged() const {
    std::size_t depth = 0;
    for (const Transform* node = GetTransform().Parent(); node; node = node->Parent(), ++depth)
        if (depth >= _checkedChain.size() || _checkedChain[depth] != node) return false;
    return depth == _checkedChain.size();
}

bool Canvas::IsRootCanvas() const {
    if (_checkedChanges == CanvasChanges() && ChainUnchanged()) return _root;
    _checkedChain.clear();
    _root = true;
    for (const Transform* node = GetTransform().Parent(); node; node = node->Parent()) {
        // The chain is recorded to the top even after a canvas is found, because ChainUnchanged
        // compares it whole.
        _checkedChain.push_back(node);
        if (_root && node->GetGameObject().GetComponent<Canvas>()) _root = false;
    }
    _checkedChanges = CanvasChanges();
    return _root;
}

// Keeps climbing after a match, so the topmost canvas wins; with none above, the canvas is its own
// root.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* node = GetTransform().Parent(); node; node = node->Parent())
        if (auto canvas = node->GetGameObject().GetComponent<Canvas>()) root = canvas.Get();
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) return 1.0f;
    auto scaler = root.GetGameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor({float(Screen::Width()), float(Screen::Height())}) : 1.0f;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A root without its own camera falls back to the main one, which may be null too, so callers
    // check the result.
    if (Camera* camera = root.worldCamera.Get()) return camera;
    return Camera::Main();
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
    Camera* camera = EventCamera();
    // FitToScreen lays an overlay out with one world unit per pixel, so x and y need no
    // projection.
    if (!camera) return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::WorldSpace) return;
    auto* rect = FastCast<RectTransform>(&GetTransform());
    if (!rect) return;
    float scale = ScaleFactor();
    glm::vec2 screen(float(Screen::Width()), float(Screen::Height()));
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    // The size is in canvas units and the local scale set below brings it back to pixels: a 1080
    // pixel width at scale 2 becomes 540 units, each drawn 2 pixels wide.
    rect->SetSizeDelta(screen / scale);
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        rect->SetAnchoredPosition(screen * 0.5f);
        rect->SetLocalScale(glm::vec3(scale, scale, 1.0f));
        return;
    }
    Camera* camera = EventCamera();
    if (!camera) return;
    // In front of the camera, sized to exactly fill its view.
    glm::vec3 eye = camera->GetTransform().Position();
    rect->SetPosition({eye.x, eye.y, eye.z + planeDistance});
    // World size of one canvas unit. With scale 2 and 0.01 world units per pixel, 540 units of
    // 0.02 span 10.8, the same as 1080 pixels of 0.01.
    float worldPerUnit = camera->WorldPerPixel() * scale;
    rect->SetLocalScale(glm::vec3(worldPerUnit, worldPerUnit, worldPerUnit));
}

// Appends to the list without clearing it, so a caller reusing one empties it first.
void Canvas::Collect(std::vector<CanvasItem>& out) const { CollectFrom(*this, GetTransform(), std::nullopt, out); }

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    // The last answer, with what it was worked out from: asked every frame, and the same canvases,
    // roots and sort keys give the same order.
    struct Kept {
        unsigned changes = 0;
        std::vector<bool> rootFlags;
        std::vector<std::pair<RenderMode, int>> keys;
        std::vector<Canvas*> roots;
    };
    static Kept kept;
    const std::vector<Canvas*>& enabled = Enabled();
    // The counter is compared first, and a mismatch stops both loops. Destroying a canvas bumps
    // it, so the kept root pointers are followed only when no canvas has gone since. The flags
    // then catch reparenting, which the counter doesn't see, and the keys catch edits to the
    // public mode and order fields.
    bool same = kept.changes == CanvasChanges() && kept.rootFlags.size() == enabled.size();
    for (std::size_t i = 0; same && i < enabled.size(); ++i) same = enabled[i]->IsRootCanvas() == kept.rootFlags[i];
    for (std::size_t i = 0; same && i < kept.roots.size(); ++i)
        same = kept.keys[i] == std::make_pair(kept.roots[i]->renderMode, kept.roots[i]->sortingOrder);
    if (same) return kept.roots;

    std::vector<Canvas*> roots;
    kept.rootFlags.clear();
    for (Canvas* canvas : enabled) {
        kept.rootFlags.push_back(canvas->IsRootCanvas());
        if (kept.rootFlags.back()) roots.push_back(canvas);
    }
    // A stable sort keeps roots of equal layer and sortingOrder in the order they were enabled, so
    // they don't swap places between calls.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        int layerA = ModeLayer(a->renderMode), layerB = ModeLayer(b->renderMode);
        if (layerA != layerB) return layerA < layerB;
        return a->sortingOrder < b->sortingOrder;
    });
    kept.keys.clear();
    // Filled after the sort, so that keys[i] belongs to roots[i] in the check above.
    for (const Canvas* root : roots) kept.keys.emplace_back(root->renderMode, root->sortingOrder);
    kept.changes = CanvasChanges();
    kept.roots = roots;
    return roots;
}

void Canvas::FitRootCanvases() {
    // Only screen canvases are fitted, each on its own (no root sits under another), so neither the
    // world canvases nor the drawing order need looking at.
    for (Canvas* canvas : Enabled())
        if (canvas->renderMode != RenderMode::WorldSpace && canvas->IsRootCanvas()) canvas->FitToScreen();
}

void Canvas::UpdateCanvases() {
    // Fired before the roots are gathered, so what listeners change is still fitted and laid out
    // in this pass.
    WillRenderCanvases().Invoke();
    for (Canvas* canvas : RootCanvasesInOrder()) {
        // Fitting comes before the rebuild because the rectangles below are worked out from the
        // canvas's size.
        canvas->FitToScreen();
        if (auto* rect = FastCast<RectTransform>(&canvas->GetTransform())) LayoutRebuilder::RebuildTree(*rect);
    }
}

} // namespace Engine
