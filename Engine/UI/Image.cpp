/*
 * Supplies the mesh, texture and preferred size for a sprite drawn as a graphic. The inherited
 * draw path calls OnPopulateMesh, which fits the rectangle, settles the tint and hands the rest to
 * BuildSpriteMesh, and MainTexture, which picks the plain or grey texture. BorderScale links
 * sprite pixels to canvas units, and sliced borders and the preferred size share it.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Image)

void Image::DeclareFields(FieldList<Image>& fields) {
    Graphic::DeclareFields(fields);
    fields.Add("sprite", &Image::sprite)
        .Add("type", &Image::type)
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add("fillAmount", &Image::fillAmount)
        .Add("fillClockwise", &Image::fillClockwise)
        .Add("fillCenter", &Image::fillCenter)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("grey", &Image::grey);
}

float Image::BorderScale() const {
    const Sprite* s = sprite.Get();
    float reference = 100.0f;
    if (Canvas* canvas = GetCanvas()) {
        // The scaler is read from the root canvas, so images on nested canvases use the same
        // reference.
        if (auto scaler = canvas->RootCanvas().GetGameObject().GetComponent<CanvasScaler>())
            reference = scaler->referencePixelsPerUnit;
    }
    // A sprite of 50 pixels per unit against a reference of 100 gives 2, so each of its pixels
    // covers two canvas units.
    return s ? reference / s->PixelsPerUnit() : 1.0f;
}

glm::vec2 Image::PreferredSize() const {
    const Sprite* s = sprite.Get();
    return s ? s->SizeInPixels() * BorderScale() : glm::vec2(0.0f);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = GetRectTransform();
    // Anchors must coincide first: with a stretch between them, the size delta would be added to a
    // share of the parent's size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(PreferredSize());
}

const Texture* Image::MainTexture() const {
    const Sprite* s = sprite.Get();
    if (!s) return nullptr;
    if (grey) {
        auto greySprite = s->Grey();
        // Falls back to the coloured texture when no grey variant is available.
        return greySprite ? greySprite->GetTexture().get() : s->GetTexture().get();
    }
    return s->GetTexture().get();
}

void Image::OnPopulateMesh(Mesh& mesh) {
    Rect rect = GetRectTransform().GetRect();
    const Sprite* s = sprite.Get();
    // Sliced images are left to fill the whole rectangle.
    if (preserveAspect && s && type != ImageType::Sliced) {
        glm::vec2 native = s->SizeInPixels();
        if (native.x > 0 && native.y > 0 && rect.width > 0 && rect.height > 0) {
            float aspect = native.x / native.y;
            glm::vec2 size = rect.Size();
            // The tighter side decides and the rest is split evenly: a square sprite in a 200 by
            // 100 rectangle has 2 > 1, becomes 100 by 100 and moves 50 to the right.
            glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
            rect = {rect.x + (size.x - fitted.x) * 0.5f, rect.y + (size.y - fitted.y) * 0.5f, fitted.x, fitted.y};
        }
    }
    SpriteMeshSettings settings;
    settings.type = type;
    settings.fillMethod = fillMethod;
    settings.fillOrigin = fillOrigin;
    settings.fillAmount = fillAmount;
    settings.fillClockwise = fillClockwise;
    settings.fillCenter = fillCenter;
    settings.borderScale = BorderScale();
    glm::vec4 tint = color.ToVec4();
    // A grey image greys its colour too, so plain panels and tinted sprites lose their hue alike.
    if (grey) tint = glm::vec4(glm::vec3(0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b), tint.a);
    BuildSpriteMesh(mesh, s, rect, tint, settings);
}

} // namespace Engine
