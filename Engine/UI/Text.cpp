/*
 * Draws a string as one textured quad aligned inside its rectangle. Draw first settles the pixel
 * scale, then updates the label's texture at that scale, then builds the mesh, whose size and
 * position depend on both.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Text)

Text::~Text() = default;

void Text::DeclareFields(FieldList<Text>& fields) {
    Graphic::DeclareFields(fields);
    fields.Add("text", &Text::text)
        .Add("fontSize", &Text::fontSize)
        .Add("alignment", &Text::alignment)
        .Add("horizontalOverflow", &Text::horizontalOverflow)
        .Add("supportRichText", &Text::supportRichText)
        .Add("lineSpacing", &Text::lineSpacing);
}

namespace {
// Relies on anchors being numbered in rows of three: value 5 gives column 2 and row 1, a vertical
// factor of 0.5.
HorizontalAlignment Horizontal(TextAnchor anchor) { return HorizontalAlignment(int(anchor) % 3); }
float VerticalFactor(TextAnchor anchor) { return (int(anchor) / 3) * 0.5f; }
} // namespace

TextStyle Text::StyleAt(float pixelsPerUnit) const {
    TextStyle style;
    style.text = text;
    // Small text or scales could round to zero pixels, so at least one is kept.
    style.pixelSize = std::max(1, int(std::lround(fontSize * pixelsPerUnit)));
    style.color = {color.r, color.g, color.b};
    style.alignment = Horizontal(alignment);
    style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    style.maxWidth = style.wrap ? GetRectTransform().GetRect().width * pixelsPerUnit : 0.0f;
    style.richText = supportRichText;
    style.lineSpacing = lineSpacing;
    return style;
}

glm::vec2 Text::PreferredSize() const {
    TextStyle style = StyleAt(1.0f);
    style.wrap = false;
    style.maxWidth = 0.0f;
    float width = float(TextTexture::Measure(style).width);
    // Width is measured on unwrapped text, but height needs the wrapping at the rectangle's
    // current width.
    style = StyleAt(1.0f);
    float height = float(TextTexture::Measure(style).height);
    return {width, height};
}

void Text::OnPopulateMesh(Mesh& mesh) {
    if (!_drawn) return;
    const auto& texture = _drawn->label.Current();
    if (!texture) return;
    Rect rect = GetRectTransform().GetRect();
    // The texture is in pixels and the rectangle in units.
    glm::vec2 size = glm::vec2(texture->Width(), texture->Height()) / _pixelsPerUnit;
    float alignX = int(Horizontal(alignment)) * 0.5f, alignY = VerticalFactor(alignment);
    // Whole pixels keep glyphs sharp.
    float left = rect.x + (rect.width - size.x) * alignX;
    float top = rect.y + rect.height - (rect.height - size.y) * alignY;
    left = std::round(left * _pixelsPerUnit) / _pixelsPerUnit;
    top = std::round(top * _pixelsPerUnit) / _pixelsPerUnit;
    // The style already carries the red, green and blue, so only alpha is applied here.
    glm::vec4 c(1.0f, 1.0f, 1.0f, color.a);
    mesh.AddQuad({{left, top - size.y}, c, {0, 1}}, {{left, top}, c, {0, 0}}, {{left + size.x, top}, c, {1, 0}},
                 {{left + size.x, top - size.y}, c, {1, 1}});
}

void Text::Draw(DrawContext& context, const std::optional<Rect>& clip) {
    // The lower bound keeps later divisions by the scale finite.
    _pixelsPerUnit = std::max(0.01f, PixelsPerUnit(context));
    if (!_drawn) _drawn = std::make_unique<Drawn>();
    _drawn->label.Update(StyleAt(_pixelsPerUnit));
    BuildMesh(_drawn->mesh);
    DrawLocalMesh(context, _drawn->mesh, MainTexture(), clip);
}

} // namespace Engine
