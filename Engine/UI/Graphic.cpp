/*
 * Turns a local mesh into backend draws. Draw rebuilds the mesh through OnPopulateMesh and the
 * object's modifiers, then DrawLocalMesh cuts out the material's rectangle, carries each vertex
 * from local to world to screen to pixels, multiplies in the tint and submits the result, with a
 * second additive pass while a flash is on. The pixel mesh sits in the context's scratch buffer,
 * so its contents last only until something else fills that buffer. Raycast tests the rectangle
 * alone and knows nothing of the mesh or its cut-out.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Render/MeshCutOut.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Graphic)

void Graphic::DeclareFields(FieldList<Graphic>& fields) {
    fields.Add("color", &Graphic::color)
        .Add("raycastTarget", &Graphic::raycastTarget)
        .Add("flashAmount", &Graphic::flashAmount)
        .Add("flashColor", &Graphic::flashColor);
}

RectTransform& Graphic::GetRectTransform() const { return dynamic_cast<RectTransform&>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>().Get(); }

void Graphic::OnPopulateMesh(Mesh& mesh) {
    Rect r = GetRectTransform().GetRect();
    glm::vec4 c = color.ToVec4();
    // Corners go round from bottom-left by way of top-left. Local y grows upwards while v is 0 at
    // the top edge and 1 at the bottom.
    mesh.AddQuad({{r.x, r.y}, c, {0, 1}}, {{r.x, r.y + r.height}, c, {0, 0}},
                 {{r.x + r.width, r.y + r.height}, c, {1, 0}}, {{r.x + r.width, r.y}, c, {1, 1}});
}

void Graphic::BuildMesh(Mesh& out) {
    out.Clear();
    OnPopulateMesh(out);
    // Modifiers run in component order, each working on what the one before it left, so reordering
    // components can change the picture.
    for (const auto& component : GetGameObject().Components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(component.get());
        if (modifier && modifier->IsActiveAndEnabled()) Guarded("mesh modifier", [&] { modifier->ModifyMesh(out); });
    }
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    return GetRectTransform().ContainsScreenPoint(screenPoint, eventCamera);
}

glm::vec4 Graphic::Tint() const {
    // The graphic's own `color` is left out because OnPopulateMesh already put it in the vertices;
    // multiplying it here would apply it twice.
    glm::vec4 tint = _canvasColor.ToVec4();
    if (material && material->HasColor("_Color")) tint *= material->GetColor("_Color").ToVec4();
    return tint;
}

float Graphic::PixelsPerUnit(const DrawContext& context) const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return 1.0f;
    const Transform& transform = GetTransform();
    // Maps two points one local unit apart and measures the gap, so every scale on the way counts:
    // (10, 20) and (10, 22) give 2.
    glm::vec2 a = context.ToPixels(canvas->WorldToScreen(transform.TransformPoint({0, 0, 0})));
    glm::vec2 b = context.ToPixels(canvas->WorldToScreen(transform.TransformPoint({0, 1, 0})));
    return glm::length(b - a);
}

std::optional<Rect> Graphic::CutOutHole() const {
    if (!material || !material->HasVector("_Center") || !material->HasFloat("_SliderX") || !material->HasFloat("_SliderY"))
        return std::nullopt;
    Canvas* canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    const glm::vec2 center(material->GetVector("_Center"));
    const glm::vec2 half(material->GetFloat("_SliderX"), material->GetFloat("_SliderY"));
    // The cut-out is given in the canvas's space; the mesh is in this graphic's.
    const glm::mat4 canvasToLocal = glm::inverse(GetTransform().LocalToWorldMatrix()) * canvas->GetTransform().LocalToWorldMatrix();
    // Mapping can swap the corners, for example under a negative scale, hence the min and max
    // below. With centre 0, half width 50 and a graphic 30 to the right in its canvas, the hole
    // runs from -80 to 20 in local x.
    const glm::vec2 a(canvasToLocal * glm::vec4(center - half, 0.0f, 1.0f));
    const glm::vec2 b(canvasToLocal * glm::vec4(center + half, 0.0f, 1.0f));
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

void Graphic::DrawLocalMesh(DrawContext& context, const Mesh& whole, const Texture* texture,
                            const std::optional<Rect>& clip) {
    Canvas* canvas = GetCanvas();
    if (!canvas || whole.indices.empty()) return;
    const std::optional<Rect> hole = CutOutHole();
    if (hole) CutOutMesh(whole, *hole, _cutOut);
    const Mesh& local = hole ? _cutOut : whole;
    if (local.indices.empty()) return;
    glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    glm::vec4 tint = Tint();
    Mesh& pixels = context.scratch;
    pixels.vertices.resize(local.vertices.size());
    pixels.indices = local.indices;
    for (std::size_t i = 0; i < local.vertices.size(); ++i) {
        const Vertex& v = local.vertices[i];
        glm::vec3 world(toWorld * glm::vec4(v.position, 0.0f, 1.0f));
        pixels.vertices[i] = {context.ToPixels(canvas->WorldToScreen(world)), v.color * tint, v.uv};
    }
    context.backend.SetClip(context.ToClip(clip));
    context.backend.Draw(texture, pixels);

    float flash = flashAmount;
    Color flashTint = flashColor;
    // The stronger of field and material flash wins. On a tie the field's colour stays, as it does
    // when the material has no "_FlashColor".
    if (material && material->GetFloat("_FlashAmount") > flash) {
        flash = material->GetFloat("_FlashAmount");
        if (material->HasColor("_FlashColor")) flashTint = material->GetColor("_FlashColor");
    }
    if (flash > 0.0f) {
        // Overwrites the vertex colours in place, so it must follow the normal draw. Keeping each
        // vertex's alpha lets the flash fade where the graphic does.
        for (Vertex& v : pixels.vertices) v.color = {glm::vec3(flashTint.ToVec4()) * flash, v.color.a};
        context.backend.Draw(texture, pixels, BlendMode::Additive);
    }
}

void Graphic::Draw(DrawContext& context, const std::optional<Rect>& clip) {
    BuildMesh(_mesh);
    DrawLocalMesh(context, _mesh, MainTexture(), clip);
}

} // namespace Engine
