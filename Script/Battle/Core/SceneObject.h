#pragma once
#include <string>
#include <glm/vec3.hpp>
#include "Engine/Core/Object.h"

namespace Battle {

// A named object on the battle board: what fighters, bullets and area effects stand on.
class SceneObject : public Engine::Object {
public:
    explicit SceneObject(std::string objectName = {}) : name(std::move(objectName)) {}

    std::string name;
    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{1.0f};

    // Rotation about z in degrees, kept in [0, 360) as the board measures it.
    float EulerZ() const { return _rotationZ; }
    void SetEulerZ(float degrees);
    void RotateZ(float degrees) { SetEulerZ(_rotationZ + degrees); }

    // Marks the object destroyed: every handle to it reads absent from now on.
    void Destroy() { MarkDestroyed(); }

private:
    float _rotationZ = 0.0f;
};

using ObjectRef = Engine::Ref<SceneObject>;

} // namespace Battle
