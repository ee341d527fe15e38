#pragma once
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteMesh.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutElement.h"

namespace Engine {

// A sprite on a canvas: simple, nine-sliced or filled, optionally drawn grey.
class Image : public Graphic, public LayoutSource {
public:
    static void DeclareFields(FieldList<Image>& fields);

    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Draws the desaturated variant of the sprite.
    bool grey = false;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    glm::vec2 PreferredSize() const override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    const Texture* MainTexture() const override;

private:
    float BorderScale() const;
};

} // namespace Engine
