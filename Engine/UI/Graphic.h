#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/DrawContext.h"
#include "Engine/UI/RectTransform.h"

#include <memory>
#include <optional>

namespace Engine {

class Camera;
class Canvas;
template <typename T> class FieldList;

// Base of everything drawn on a canvas: a coloured mesh over its rectangle, and a pointer target.
// Meshes are rebuilt at every draw, so a change of any field shows on the next frame.
class Graphic : public Component {
public:
    static void DeclareFields(FieldList<Graphic>& fields);

    Color color = Color::White();
    bool raycastTarget = true;
    // Optional shader properties: "_Color" tints, "_FlashAmount" and "_FlashColor" flash, "_Center"
    // with "_SliderX" and "_SliderY" leave a rectangle around that centre of the canvas undrawn.
    std::shared_ptr<Material> material;
    // Additive flash over the graphic, 0 (none) to 1.
    float flashAmount = 0.0f;
    Color flashColor = Color::White();

    RectTransform& GetRectTransform() const;
    // Nearest canvas up the hierarchy; null outside any canvas.
    Canvas* GetCanvas() const;

    // Multiplier kept apart from `color`, for selectable tints and toggle marks.
    Color CanvasColor() const { return _canvasColor; }
    void SetCanvasColor(const Color& tint) { _canvasColor = tint; }

    // Meshes rebuild every frame; these exist so callers written for dirty marking need no change.
    void SetVerticesDirty() {}
    void SetAllDirty() {}

    // Local mesh: the graphic's own, then each mesh modifier on its object in order.
    void BuildMesh(Mesh& out);
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;
    virtual void Draw(DrawContext& context, const std::optional<Rect>& clip);

protected:
    // The mesh in the rectangle's local space: by default one quad in `color`.
    virtual void OnPopulateMesh(Mesh& mesh);
    virtual const Texture* MainTexture() const { return nullptr; }
    glm::vec4 Tint() const;
    // Pixels per local unit along the rectangle's y axis (for crisp text).
    float PixelsPerUnit(const DrawContext& context) const;
    void DrawLocalMesh(DrawContext& context, const Mesh& local, const Texture* texture,
                       const std::optional<Rect>& clip);

private:
    // The material's cut-out in this graphic's local space; empty without one.
    std::optional<Rect> CutOutHole() const;

    Color _canvasColor = Color::White();
    Mesh _mesh;
    Mesh _cutOut;
};

// Changes a graphic's mesh after it is built (outlines, slants, cut-outs).
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

} // namespace Engine
