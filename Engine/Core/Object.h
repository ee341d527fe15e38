#pragma once
#include "Engine/Core/ObjectMemory.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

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

    // Objects live in whole cache lines of the engine's object memory; the virtual destructor
    // passes every delete the size of the object's own type.
    static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ObjectMemory::Allocate(size, alignment); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectMemory::Release(block, size); }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        ObjectMemory::Release(block, size, alignment);
    }

    std::uint64_t InstanceId() const { return _instanceId; }
    // False from the moment the object is marked destroyed.
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }
    // Dense number of this object's dynamic type, for the cast cache.
    // Checked against the type each time: during construction and destruction the type is a base's.
    int KindIndex() const {
        const std::type_info& type = typeid(*this);
        if (_kindType != &type) [[unlikely]] {
            _kindType = &type;
            _kind = KindIndexOf(type);
        }
        return _kind;
    }

    // Called after the reflection has written declared fields (a load or a copy), for objects that
    // keep values derived from them.
    virtual void FieldsWritten() {}

protected:
    // Makes every handle compare as absent; memory is released later by the owner.
    void MarkDestroyed() { _life->alive = false; }

private:
    static int KindIndexOf(const std::type_info& type);

    std::shared_ptr<ObjectLife> _life;
    std::uint64_t _instanceId;
    mutable const std::type_info* _kindType = nullptr;
    mutable int _kind = 0;
};

namespace Detail {
// Per target type: for each dynamic kind, unknown, not a T, or the T part's offset in the whole object.
template <typename T> struct CastCache {
    static constexpr std::ptrdiff_t Unknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t NotAMatch = PTRDIFF_MIN + 1;
    static inline std::vector<std::ptrdiff_t> offsets;
};

// The first cast of a kind, kept out of line so the cached path stays a few instructions.
template <typename T, typename From> [[gnu::noinline]] std::ptrdiff_t LearnCast(From* from, std::size_t kind, char* whole) {
    using Cache = CastCache<std::remove_cv_t<T>>;
    if (kind >= Cache::offsets.size()) Cache::offsets.resize(kind + 1, Cache::Unknown);
    T* cast = dynamic_cast<T*>(from);
    Cache::offsets[kind] = cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - whole : Cache::NotAMatch;
    return Cache::offsets[kind];
}
} // namespace Detail

// dynamic_cast with the answer kept per dynamic type: libstdc++ walks the class tree comparing type
// names on every cast, and component lookups ask the same question of the same types all frame long.
// The offset of a base inside a complete object is fixed by the complete object's type.
template <typename T, typename From>
    requires std::is_base_of_v<Object, std::remove_const_t<From>>
T* FastCast(From* from) {
    if (!from) return nullptr;
    using Cache = Detail::CastCache<std::remove_cv_t<T>>;
    const Object* object = from;
    const auto kind = std::size_t(object->KindIndex());
    auto* whole = static_cast<char*>(const_cast<void*>(dynamic_cast<const void*>(object)));
    std::ptrdiff_t offset = kind < Cache::offsets.size() ? Cache::offsets[kind] : Cache::Unknown;
    if (offset == Cache::Unknown) [[unlikely]]
        offset = Detail::LearnCast<T>(from, kind, whole);
    if (offset == Cache::NotAMatch) return nullptr;
    return reinterpret_cast<T*>(whole + offset);
}

// Reference form: throws std::bad_cast when from is not a T, as dynamic_cast of a reference does.
template <typename T, typename From>
    requires std::is_base_of_v<Object, std::remove_const_t<From>>
T& FastCastRef(From& from) {
    T* cast = FastCast<T>(&from);
    if (!cast) throw std::bad_cast();
    return *cast;
}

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
    Ref<U> As() const { return Ref<U>(FastCast<U>(Get())); }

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
