#pragma once
#include <glm/vec3.hpp>
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Transform.h"

// Keeps a display root over the fighter it follows, on the axes its template selects.
class SyncTransform : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    bool syncx = false;
    bool syncy = false;
    bool syncz = false;
    // Only y is used: it is added to the followed height.
    glm::vec3 offset{0.0f};

    // Stores the target and follows it at once.
    void Target(Engine::Transform* followed);
    // One follow step; once the target is gone the component removes itself.
    void Follow();

    static void DeclareFields(Engine::FieldList<SyncTransform>& f) {
        f.Add("syncx", &SyncTransform::syncx).Add("syncy", &SyncTransform::syncy).Add("syncz", &SyncTransform::syncz);
        f.Add("offset", &SyncTransform::offset);
    }

protected:
    void Update() override;

private:
    bool _hasTarget = false;
};
