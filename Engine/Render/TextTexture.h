#pragma once
#include "Engine/Render/TextLayout.h"
#include "Engine/Render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

// What a label draws; two equal styles give the same pixels.
struct TextStyle {
    std::string text;
    int pixelSize = 14;
    // Alpha is not part of the pixels: it is applied when drawing, so fades cost no re-render.
    glm::vec3 color{0.0f};
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    float maxWidth = 0.0f;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool operator==(const TextStyle&) const = default;
};

// A label's rendered text, kept until its text, size, colour or wrapping box changes.
class TextTexture {
public:
    // Re-renders only when the style differs from the last one; null texture for empty text.
    const std::shared_ptr<Texture>& Update(const TextStyle& style);
    const TextLayout& Layout() const { return _layout; }
    const std::shared_ptr<Texture>& Current() const { return _texture; }
    int RenderCount() const { return _renders; }

    // Lines and size the style would take, without rendering.
    static TextLayout Measure(const TextStyle& style);

private:
    TextStyle _style;
    bool _valid = false;
    TextLayout _layout;
    std::shared_ptr<Texture> _texture;
    int _renders = 0;
};

} // namespace Engine
