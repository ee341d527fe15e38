#pragma once
#include "Engine/Core/Object.h"
#include "Engine/Core/Scheduler.h"

#include <cstdint>
#include <functional>
#include <type_traits>

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Base of behaviour attached to a game object; the world calls its lifecycle hooks.
class Component : public Object {
public:
    // The per-frame hooks, as bits: the world steps a component only in the passes it overrides.
    enum FrameHook : std::uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4, EveryFrameHook = 7 };
    // The per-frame hooks type T overrides (all of them when that cannot be seen: a final type).
    template <typename T> static constexpr std::uint8_t FrameHooksOf();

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
    friend class TypeRegistry;
    GameObject* _gameObject = nullptr;
    // Components made without their type in view (a caller's own make_unique) step in every pass.
    std::uint8_t _frameHooks = EveryFrameHook;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableDispatched = false;
    bool _destroyed = false;
};

namespace Detail {
// Names the hooks through a class derived from T, which may see protected members: the member
// found is T's own override or the base's.
template <typename T> struct FrameHookProbe : T {
    // Deduces the class that declares the parameterless hook, picking it out of any overloads.
    template <typename C> static constexpr bool Overrides(void (C::*)()) { return !std::is_same_v<C, Component>; }
    static constexpr std::uint8_t Mask() {
        std::uint8_t mask = 0;
        if (Overrides(&FrameHookProbe::FixedUpdate)) mask |= Component::FixedUpdateHook;
        if (Overrides(&FrameHookProbe::Update)) mask |= Component::UpdateHook;
        if (Overrides(&FrameHookProbe::LateUpdate)) mask |= Component::LateUpdateHook;
        return mask;
    }
};
} // namespace Detail

template <typename T> constexpr std::uint8_t Component::FrameHooksOf() {
    if constexpr (std::is_final_v<T>) return EveryFrameHook;
    else return Detail::FrameHookProbe<T>::Mask();
}

} // namespace Engine
