#pragma once
#include <string>
#include <glm/vec3.hpp>
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/RectTransform.h"
#include "Script/UI/Hud/SyncTransform.h"

// A fighter's display: the root that follows the fighter and the named widgets under it.
class Hud : public Engine::Component {
public:
    Engine::Ref<SyncTransform> syncTransform;
    // The root, absent until created.
    Battle::ObjectRef hud;
    // The asynchronous set-up has begun.
    bool inited = false;
    // Where shakes bring the root back to; zero until the first shake, and stored again by any shake
    // that finds it zero.
    glm::vec3 originPos{0.0f};

    // Makes the root from "Prefabs/Hud/Hud" under parent, once.
    void Setup(Engine::Transform* parent);
    // The same with the template loaded asynchronously; nothing calls it.
    Engine::Routine SetupAsync(Engine::Transform* parent);
    // The widget named name, made from "prefabs/Hud/" + name when the root has none; null without a
    // root; throws when the name has no template.
    Engine::GameObject* Sethud(Engine::Transform* parent, const std::string& name);
    Engine::GameObject* GetHud(Engine::Transform* parent, const std::string& name) const;
    // Whether the root has that widget; nothing calls it.
    bool HasHud(const std::string& name) const;
    void RemoveHud(const std::string& name);
    // Destroys the root; nothing calls it.
    void Clear();
    // The hurt shake; its look is fixed, so the arguments are not read.
    void DoShake(float duration, glm::vec3 strength, int vibrato);

    // The root's rectangle transform; null without a root.
    Engine::RectTransform* HudRect() const;

    static void DeclareFields(Engine::FieldList<Hud>&) {}

private:
    void AdoptRoot(Engine::GameObject& rootTemplate, Engine::Transform* parent);
};
