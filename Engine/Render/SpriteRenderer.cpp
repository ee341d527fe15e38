/*
 * Draws sprites of enabled renderers as textured quads in screen pixels. OnEnable and OnDisable
 * maintain one shared list of raw pointers, and InDrawOrder returns a sorted copy of it. Draw
 * picks the sprite or its grey version, crops it to the fill amount, takes the corners through the
 * transform and the camera, and issues one draw, followed by an additive one while a flash is
 * active.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawContext.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(SpriteRenderer)

namespace {
std::vector<SpriteRenderer*>& Enabled() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}
} // namespace

void SpriteRenderer::DeclareFields(FieldList<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("flipY", &SpriteRenderer::flipY)
        .Add("sortingOrder", &SpriteRenderer::sortingOrder)
        .Add("grey", &SpriteRenderer::grey)
        .Add("fillAmount", &SpriteRenderer::fillAmount)
        .Add("flashAmount", &SpriteRenderer::flashAmount)
        .Add("flashColor", &SpriteRenderer::flashColor);
}

void SpriteRenderer::OnEnable() { Enabled().push_back(this); }
void SpriteRenderer::OnDisable() { std::erase(Enabled(), this); }

std::vector<SpriteRenderer*> SpriteRenderer::InDrawOrder() {
    std::vector<SpriteRenderer*> ordered = Enabled();
    // A stable sort keeps equal orders in the sequence they were enabled, so a renderer switched
    // off and on again comes last among its equals.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    return ordered;
}

void SpriteRenderer::Draw(DrawContext& context, const Camera& camera) {
    const Sprite* shown = sprite.Get();
    if (!shown || !shown->GetTexture()) return;
    // The local shared pointer keeps the grey sprite alive while shown points at it. If no grey
    // version is returned, the coloured sprite is drawn.
    std::shared_ptr<Sprite> greySprite = grey ? shown->Grey() : nullptr;
    if (greySprite) shown = greySprite.get();

    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    glm::vec2 size = shown->SizeInPixels() / shown->PixelsPerUnit();
    // A 200 by 100 pixel sprite at 100 pixels per unit with a centred pivot spans (-1, -0.5) to
    // (1, 0.5). A fill of 0.5 lowers the top edge to 0, and the texture is cut at the same height.
    glm::vec2 min = -shown->Pivot() * size, max = min + glm::vec2(size.x, size.y * fill);
    glm::vec2 uvMin = shown->Uv({0, 0}), uvMax = shown->Uv({1, fill});
    // Flipping swaps texture coordinates only, so the quad keeps its place even when the pivot is
    // off centre.
    if (flipX) std::swap(uvMin.x, uvMax.x);
    if (flipY) std::swap(uvMin.y, uvMax.y);

    glm::vec4 tint = color.ToVec4();
    if (material && material->HasColor("_Color")) tint *= material->GetColor("_Color").ToVec4();
    glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    auto corner = [&](glm::vec2 local, glm::vec2 uv) {
        glm::vec3 world(toWorld * glm::vec4(local, 0.0f, 1.0f));
        return Vertex{context.ToPixels(glm::vec2(camera.WorldToScreenPoint(world))), tint, uv};
    };
    Mesh& mesh = context.scratch;
    mesh.Clear();
    mesh.AddQuad(corner(min, uvMin), corner({min.x, max.y}, {uvMin.x, uvMax.y}), corner(max, uvMax),
                 corner({max.x, min.y}, {uvMax.x, uvMin.y}));
    context.backend.SetClip(std::nullopt);
    const Texture* texture = shown->GetTexture().get();
    context.backend.Draw(texture, mesh);

    float flash = std::max(flashAmount, material ? material->GetFloat("_FlashAmount") : 0.0f);
    if (flash > 0.0f) {
        Color flashTint = material && material->HasColor("_FlashColor") ? material->GetColor("_FlashColor") : flashColor;
        // The flash colour replaces the tint, scaled by the flash strength, while the tinted alpha
        // stays.
        for (Vertex& v : mesh.vertices) v.color = {glm::vec3(flashTint.ToVec4()) * flash, v.color.a};
        context.backend.Draw(texture, mesh, BlendMode::Additive);
    }
}

} // namespace Engine
