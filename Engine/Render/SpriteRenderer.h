#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"

#include <memory>

namespace Engine {

class Camera;
struct DrawContext;
template <typename T> class FieldList;

// A sprite in the world, sized by its pixels per unit and placed by its pivot; seen by the main camera.
class SpriteRenderer : public Component {
public:
    static void DeclareFields(FieldList<SpriteRenderer>& fields);

    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Higher orders draw over lower ones; equal orders keep creation order.
    int sortingOrder = 0;
    bool grey = false;
    // Share of the sprite drawn from its bottom edge up, for gauges; 1 draws it whole.
    float fillAmount = 1.0f;
    float flashAmount = 0.0f;
    Color flashColor = Color::White();
    std::shared_ptr<Material> material;

    void Draw(DrawContext& context, const Camera& camera);
    // Enabled sprite renderers, back to front.
    static std::vector<SpriteRenderer*> InDrawOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
