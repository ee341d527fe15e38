#pragma once
#include <map>
#include <string>
#include <glm/vec3.hpp>
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"

namespace Battle {

// One object bound at a point; forever ones only leave when removed or destroyed.
struct BindObjectInfo {
    ObjectRef boundObject;
    float duration = 0.0f;
    bool forever = false;
    BindObjectInfo() = default;
    BindObjectInfo(ObjectRef object, float duration)
        : boundObject(std::move(object)), duration(duration < 0 ? -duration : duration), forever(duration <= 0.0f) {}
};

// A named attachment point of a unit that owns keyed, timed effect objects.
class UnitBindPoint : public Engine::Component {
public:
    std::string key;
    glm::vec3 offset{0.0f};
    std::map<std::string, BindObjectInfo> bindObjects;

    static void DeclareFields(Engine::FieldList<UnitBindPoint>& f) {
        f.Add("key", &UnitBindPoint::key).Add("offset", &UnitBindPoint::offset);
    }

    // The effect bound under key, creating it from the template at goPath when the key is new or empty.
    Engine::GameObject* AddBindObject(const std::string& goPath, const std::string& key, bool loop);
    void RemoveBindObject(const std::string& key);
    void FixedStep(float dt);
    void FixedUpdate() override;

private:
    std::string GenerateKey() const;
};

} // namespace Battle
