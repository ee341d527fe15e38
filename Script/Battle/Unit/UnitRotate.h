#pragma once
#include <glm/vec3.hpp>
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"

namespace Battle {

// Turns a unit toward a target angle about z, the shorter way, never overshooting.
class UnitRotate : public Engine::Component {
public:
    bool canRotate = true;
    float rotateSpeed = 360.0f;
    float targetDegree = 0.0f;
    glm::vec3 rotate{0.0f};

    static void DeclareFields(Engine::FieldList<UnitRotate>& f) { f.Add("rotateSpeed", &UnitRotate::rotateSpeed); }

    // Setters for scripts; the battle writes targetDegree itself, so nothing calls them.
    void RotateTo(float degree) { targetDegree = degree; }
    void RotateTo(float x, float y);
    void RotateBy(float degree);
    void DisableRotate();
    void EnableRotate() { canRotate = true; }
    bool DoneRotate() const;
    void FixedStep(float dt);
    void FixedUpdate() override;
};

} // namespace Battle
