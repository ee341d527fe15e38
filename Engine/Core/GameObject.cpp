/*
 * Builds game objects, finds them by name or path, and reports changes of activity and components
 * to World. Create goes through the header's CreateWith to CreateWithTransform, which has World
 * make the object, parents it and then refreshes its activity. The transform is owned as the first
 * entry of the component list, with a raw pointer beside it for direct access.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectMemory.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

// Depth first, each object before its children. An inactive object ends the search of its whole
// branch.
GameObject* FindByName(GameObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (Transform* child : object.GetTransform().Children())
        if (GameObject* found = FindByName(child->GetGameObject(), name)) return found;
    return nullptr;
}

// The active scene first, then the others in load order (the persistent root among them).
std::vector<Scene*> SearchOrder() {
    std::vector<Scene*> order{&World::ActiveScene()};
    for (Scene* scene : World::LoadedScenes())
        if (scene != order.front() && scene->IsRunning()) order.push_back(scene);
    return order;
}

} // namespace

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
    transform->_gameObject = this;
    // Taken before the move below empties the unique_ptr; the transform itself does not move, so
    // the pointer stays valid.
    _transform = transform.get();
    _components.reserve(4);  // room for the usual few components in one allocation
    _components.push_back(std::move(transform));
}

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
    return CreateWith<Transform>(std::move(name), parent);
}

Ref<GameObject> GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                                Transform* parent) {
    // A destroyed parent counts as none, and the object goes to the active scene instead.
    if (parent && parent->GetGameObject().IsDestroyed()) parent = nullptr;
    Scene* scene = parent ? parent->GetGameObject().GetScene() : &World::ActiveScene();
    GameObject& object = World::NewObject(std::move(name), std::move(transform), scene);
    if (parent) object._transform->SetParent(parent, false);
    World::RefreshActive(object);
    return Ref<GameObject>(&object);
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    std::size_t slash = nameOrPath.find('/');
    // "/Root/Arm/Hand" loses its leading slash, which leaves the root name "Root" and the path
    // "Arm/Hand" below it. "/Root" has no slash left and becomes a plain name search at any depth.
    if (slash == 0) {
        nameOrPath.remove_prefix(1);
        slash = nameOrPath.find('/');
    }
    for (Scene* scene : SearchOrder()) {
        for (const Ref<GameObject>& root : scene->RootObjects()) {
            if (slash == std::string_view::npos) {
                if (GameObject* found = FindByName(*root, nameOrPath)) return Ref<GameObject>(found);
                continue;
            }
            // A root that matches but lacks the rest of the path does not end the search; later
            // roots of the same name are still tried.
            if (!root->ActiveInHierarchy() || root->Name() != nameOrPath.substr(0, slash)) continue;
            Transform* found = root->GetTransform().Find(nameOrPath.substr(slash + 1));
            if (found && found->GetGameObject().ActiveInHierarchy()) return Ref<GameObject>(&found->GetGameObject());
        }
    }
    return {};
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    World::RefreshActive(*this);
}

bool GameObject::ActiveInTree() const {
    for (const Transform* node = _transform; node; node = node->Parent())
        if (!node->GetGameObject().ActiveSelf()) return false;
    return !_destroyed;
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    // On refusal the component is freed on return, since this function owns it.
    if (_destroyed) {
        Log::Error("AddComponent on the destroyed object '" + _name + "' ignored");
        return nullptr;
    }
    Component* added = component.get();
    // The back pointer must be set before World sees the component, because Name and GetTransform
    // dereference it unchecked.
    added->_gameObject = this;
    _components.push_back(std::move(component));
    ++_componentChanges;
    World::Register(*added);
    World::SyncComponent(*added);
    return added;
}

void GameObject::PrefetchForDestroy(int level) const {
    if (level <= 0) {
        ObjectMemory::Prefetch(this, sizeof(GameObject));
    } else if (level == 1) {
        ObjectMemory::Prefetch(_components.data(), _components.size() * sizeof(_components[0]));
        ObjectMemory::Prefetch(_transform, sizeof(Transform));
        __builtin_prefetch(Life().get(), 1, 3);
    } else {
        // Fetches just the line at each pointer, as the base type does not tell a component's full
        // size. The arguments 1 and 3 announce a write and ask to keep the line cached.
        for (const auto& component : _components) __builtin_prefetch(component.get(), 1, 3);
    }
}

} // namespace Engine
