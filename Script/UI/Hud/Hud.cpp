#include "UI/Hud/Hud.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tween/TweenManager.h"

ENGINE_REGISTER_TYPE(Hud)

void Hud::Setup(Engine::Transform* parent) {
    if (hud) return;
    Engine::Ref<Engine::GameObject> root = Engine::Resources::Load<Engine::GameObject>("Prefabs/Hud/Hud");
    hud = root ? Engine::Instantiate(*root, parent) : Engine::GameObject::Create("Hud", parent);
    _following = Engine::Ref<Engine::Transform>(parent);
    hud->GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

Engine::GameObject* Hud::Sethud(Engine::Transform* parent, const std::string& name) {
    if (!hud) Setup(parent);
    if (Engine::GameObject* existing = GetHud(parent, name)) return existing;
    Engine::Ref<Engine::GameObject> widget = Engine::Resources::Load<Engine::GameObject>("prefabs/Hud/" + name);
    Battle::ObjectRef copy = widget ? Engine::Instantiate(*widget, &hud->GetTransform())
                                    : Engine::GameObject::Create(name, &hud->GetTransform());
    copy->SetName(name);
    return copy.Get();
}

Engine::GameObject* Hud::GetHud(Engine::Transform*, const std::string& name) const {
    if (!hud) return nullptr;
    Engine::Transform* child = hud->GetTransform().Find(name);
    return child ? &child->GetGameObject() : nullptr;
}

void Hud::RemoveHud(const std::string& name) {
    if (Engine::GameObject* widget = GetHud(nullptr, name)) Engine::Destroy(widget);
}

void Hud::DoShake(float, glm::vec3, int) {
    if (!hud) return;
    Engine::Transform* root = &hud->GetTransform();
    if (!_hasShakeOrigin) {
        _hasShakeOrigin = true;
        _shakeOrigin = root->LocalPosition();
    }
    ++_shakes;
    const glm::vec3 origin = _shakeOrigin;
    Engine::TweenManager::Shake(
        root, [root] { return root->LocalPosition(); }, [root](glm::vec3 p) { root->SetLocalPosition(p); }, 0.3f,
        glm::vec3(0.01f, 0.01f, 0.1f), 10, 90.0f, true)
        .OnComplete([root, origin] {
            Engine::TweenManager::To<glm::vec3>(
                root, [root] { return root->LocalPosition(); }, [root](glm::vec3 p) { root->SetLocalPosition(p); }, origin,
                0.1f);
        });
}
