#pragma once
#include "Engine/Core/Object.h"
#include "Engine/Core/Scheduler.h"

#include <functional>

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Base of behaviour attached to a game object; the world calls its lifecycle hooks.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (OnEnable has run and OnDisable not since).
    bool IsActiveAndEnabled() const { return _enableDispatched; }
    bool IsDestroyed() const { return _destroyed; }

    template <typename T> Ref<T> GetComponent() const;
    template <typename T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> Ref<T> GetComponentInParent() const;
    template <typename T> std::vector<Ref<T>> GetComponents() const;
    template <typename T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines owned by this component: stopped when it is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle) { Scheduler::Stop(handle); }
    void StopAllCoroutines() { Scheduler::StopOwnedBy(this); }
    // Calls after scaled seconds unless the component is destroyed first.
    DelayId Invoke(std::function<void()> call, float seconds) { return Scheduler::Delay(this, seconds, std::move(call)); }
    void CancelInvoke() { Scheduler::CancelDelaysOf(this); }

    // Type name for logs: the registered name when there is one.
    std::string TypeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableDispatched = false;
    bool _destroyed = false;
};

} // namespace Engine
