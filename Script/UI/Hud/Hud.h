#pragma once
#include <string>
#include <glm/vec3.hpp>
#include "Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"

// A fighter's display: the HUD root that follows the fighter and the named widgets under it.
class Hud : public Engine::Component {
public:
    // The root, absent until created.
    Battle::ObjectRef hud;

    void Setup(Engine::Transform* parent);
    // The widget named name, created from "prefabs/Hud/" + name when missing.
    Engine::GameObject* Sethud(Engine::Transform* parent, const std::string& name);
    Engine::GameObject* GetHud(Engine::Transform* parent, const std::string& name) const;
    void RemoveHud(const std::string& name);
    void DoShake(float duration, glm::vec3 strength, int vibrato);

    const Engine::Transform* following() const { return _following.Get(); }
    int Shakes() const { return _shakes; }

private:
    Engine::Ref<Engine::Transform> _following;
    bool _hasShakeOrigin = false;
    glm::vec3 _shakeOrigin{0.0f};
    int _shakes = 0;
};
