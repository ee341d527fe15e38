#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

#include <glm/glm.hpp>

namespace Engine {

template <typename T> class FieldList;

// Orthographic view of the world: size is half the visible height in world units.
class Camera : public Component {
public:
    static void DeclareFields(FieldList<Camera>& fields);
    // The enabled camera marked main (the first such), else the first enabled camera; null if none.
    static Camera* Main();

    float orthographicSize = 5.0f;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    bool isMain = true;

    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Screen pixels (origin bottom-left) with z as distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // World units per screen pixel.
    float WorldPerPixel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
