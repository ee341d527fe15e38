#pragma once
#include <glm/vec3.hpp>
#include "Battle/Core/SceneObject.h"

namespace Battle {

// Turns a unit toward a target angle about z, the shorter way, never overshooting.
class UnitRotate {
public:
    explicit UnitRotate(SceneObject& owner) : _owner(owner) {}

    bool canRotate = true;
    float rotateSpeed = 360.0f;
    float targetDegree = 0.0f;
    glm::vec3 rotate{0.0f};

    void RotateTo(float degree) { targetDegree = degree; }
    void RotateTo(float x, float y);
    void RotateBy(float degree) { targetDegree = _owner.EulerZ() + degree; }
    void DisableRotate() {
        canRotate = false;
        targetDegree = _owner.EulerZ();
    }
    void EnableRotate() { canRotate = true; }
    bool DoneRotate() const;
    void FixedStep(float dt);

private:
    SceneObject& _owner;
};

} // namespace Battle
