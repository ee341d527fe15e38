#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

class Object;

// Shared liveness record of one engine object; handles keep it, the object clears it.
struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;
};

// Thrown when code dereferences a handle whose object is absent (destroyed or never set).
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything a handle can point at: game objects, components, assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t InstanceId() const { return _instanceId; }
    // False from the moment the object is marked destroyed.
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

protected:
    // Makes every handle compare as absent; memory is released later by the owner.
    void MarkDestroyed() { _life->alive = false; }

private:
    std::shared_ptr<ObjectLife> _life;
    std::uint64_t _instanceId;
};

// Weak handle to an engine object. Absent once the object is marked destroyed;
// two absent handles compare equal, a present handle equals only itself.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            _life = static_cast<const Object*>(object)->Life();
            _ptr = object;
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (_life && _life->alive && _life->object) ? _ptr : nullptr; }
    // The object while its memory stands, even once marked destroyed: for running its last hooks.
    T* GetUnreleased() const { return (_life && _life->object) ? _ptr : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    // Dynamic cast to a related type; absent when the object is not a U.
    template <typename U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    void Reset() { _life.reset(); _ptr = nullptr; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) throw MissingReferenceError(std::string("absent reference to ") + typeid(T).name());
        return *object;
    }

    std::shared_ptr<ObjectLife> _life;
    T* _ptr = nullptr;
};

} // namespace Engine

template <typename T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Get()); }
};
