#pragma once
#include <map>
#include <string>
#include <glm/vec3.hpp>
#include "Battle/Core/SceneObject.h"

namespace Battle {

class EffectObject;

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
class UnitBindPoint {
public:
    explicit UnitBindPoint(std::string key, glm::vec3 offset = glm::vec3(0.0f)) : key(std::move(key)), offset(offset) {}

    std::string key;
    glm::vec3 offset;
    std::map<std::string, BindObjectInfo> bindObjects;
    bool active = true;

    // The effect bound under key, creating it from goPath when the key is new or empty.
    EffectObject* AddBindObject(const std::string& goPath, const std::string& key, bool loop);
    void RemoveBindObject(const std::string& key);
    void FixedStep(float dt);

private:
    std::string GenerateKey() const;
};

} // namespace Battle
