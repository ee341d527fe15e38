#pragma once
#include "Engine/Render/TextTexture.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutElement.h"

#include <memory>
#include <string>

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

// A label on a canvas, in the game's font, with `<color=#RRGGBB>` runs.
class Text : public Graphic, public LayoutSource {
public:
    static void DeclareFields(FieldList<Text>& fields);

    std::string text;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    bool supportRichText = true;
    float lineSpacing = 1.0f;

    Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }
    ~Text() override;

    // Width of the text on one line and height when wrapped at the current width, in canvas units.
    glm::vec2 PreferredSize() const override;
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }
    // Times the label texture was rendered (it is kept while nothing changes).
    int RenderCount() const { return _drawn ? _drawn->label.RenderCount() : 0; }

    void Draw(DrawContext& context, const std::optional<Rect>& clip) override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    const Texture* MainTexture() const override { return _drawn ? _drawn->label.Current().get() : nullptr; }

private:
    TextStyle StyleAt(float pixelsPerUnit) const;
    // What drawing makes and keeps, made at the first draw: a text that is never drawn (each of a
    // headless battle's floating numbers) is a third of the size to make and to drop.
    struct Drawn {
        TextTexture label;
        Mesh mesh;
    };
    float _pixelsPerUnit = 1.0f;
    std::unique_ptr<Drawn> _drawn;
};

} // namespace Engine
