#pragma once
#include <map>
#include <memory>
#include <string>
#include <glm/vec3.hpp>
#include "Battle/Core/SceneObject.h"

// A fighter's display: the HUD root that follows the fighter and the named widgets under it.
class Hud {
public:
    // The root, absent until created.
    std::unique_ptr<Battle::SceneObject> hud;

    void Setup(Battle::SceneObject* parent);
    // The widget named name, created from "prefabs/Hud/" + name when missing.
    Battle::SceneObject* Sethud(Battle::SceneObject* parent, const std::string& name);
    Battle::SceneObject* GetHud(Battle::SceneObject* parent, const std::string& name) const;
    void RemoveHud(const std::string& name);
    void DoShake(float duration, glm::vec3 strength, int vibrato);

    const Battle::SceneObject* following() const { return _following.Get(); }
    int Shakes() const { return _shakes; }

private:
    std::map<std::string, std::unique_ptr<Battle::SceneObject>> _widgets;
    Battle::ObjectRef _following;
    bool _hasShakeOrigin = false;
    glm::vec3 _shakeOrigin{0.0f};
    int _shakes = 0;
};
