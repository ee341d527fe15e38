#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

// A named node of the scene graph: a transform, ordered children (through it) and components.
class GameObject : public Object {
public:
    // A new active object at the root of the active scene, or under parent when given.
    static Ref<GameObject> Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, with a Transform subclass (a rect transform for interface objects).
    template <typename TTransform>
        requires std::is_base_of_v<Transform, TTransform>
    static Ref<GameObject> CreateWith(std::string name, Transform* parent = nullptr) {
        auto transform = std::make_unique<TTransform>();
        transform->_frameHooks = Component::FrameHooksOf<TTransform>();
        return CreateWithTransform(std::move(name), std::move(transform), parent);
    }
    static Ref<GameObject> CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                               Transform* parent);

    // First active object with this name in the loaded scenes; a slash path walks down from a root.
    static Ref<GameObject> Find(std::string_view nameOrPath);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    bool IsDestroyed() const { return _destroyed; }
    // Asks for the memory that destroying this object reads, one level of pointers a call: 0 is the
    // object itself, 1 its list of components, transform and liveness record, 2 its components.
    // Called a frame apart, each level finds the lines of the one before in cache and waits on none.
    void PrefetchForDestroy(int level) const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Active itself and all its ancestors, whether or not its scene runs (templates count too).
    bool ActiveInTree() const;

    template <typename T>
        requires std::is_base_of_v<Component, T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        component->_frameHooks = Component::FrameHooksOf<T>();
        return Ref<T>(static_cast<T*>(AddComponentInstance(std::move(component))));
    }
    // Attaches a component made elsewhere (loaders create them by type name); Awake/OnEnable follow.
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    template <typename T> Ref<T> GetComponent() const {
        for (const auto& component : _components)
            if (auto* match = Match<T>(component.get())) return Ref<T>(match);
        return {};
    }
    template <typename T> std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (const auto& component : _components)
            if (auto* match = Match<T>(component.get())) found.emplace_back(match);
        return found;
    }
    // Depth first, this object included; inactive objects are skipped unless includeInactive.
    template <typename T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found;
        Walk(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <typename T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Walk(includeInactive, [&](const GameObject& object) {
            for (auto& match : object.GetComponents<T>()) found.push_back(match);
            return true;
        });
        return found;
    }
    // This object first, then up the parents.
    template <typename T> Ref<T> GetComponentInParent() const {
        for (const Transform* node = _transform; node; node = node->Parent())
            if (auto found = node->GetGameObject().GetComponent<T>()) return found;
        return {};
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Counts the components added to and removed from this object, so a lookup kept can tell it still holds.
    unsigned ComponentChanges() const { return _componentChanges; }

private:
    friend class World;
    friend class Lifecycle;
    GameObject(std::string name, std::unique_ptr<Transform> transform);

    template <typename T> static T* Match(Component* component) {
        if (component->IsDestroyed()) return nullptr;
        return FastCast<T>(component);
    }
    // Visits this object and its descendants depth first until the visitor returns false.
    template <typename F> bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !ActiveInTree()) return true;
        return WalkBelow(includeInactive, visit);
    }
    // Walk below an object already known to be active in the tree (or with inactive ones included).
    template <typename F> bool WalkBelow(bool includeInactive, F& visit) const {
        if (!visit(*this)) return false;
        for (Transform* child : _transform->Children()) {
            const GameObject& next = child->GetGameObject();
            if (!includeInactive && (!next._activeSelf || next._destroyed)) continue;
            if (!next.WalkBelow(includeInactive, visit)) return false;
        }
        return true;
    }

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
    // Beside the flags, so that a game object fills two cache lines, not three.
    unsigned _componentChanges = 0;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T> Ref<T> Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <typename T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> Ref<T> Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
template <typename T> std::vector<Ref<T>> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <typename T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

} // namespace Engine
