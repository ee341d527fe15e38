#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

namespace Engine {

using ListenerId = std::uint64_t;

namespace EventDetail {
ListenerId NextListenerId();

// Identity of a member-function binding: the object and the function, compared bytewise.
struct Binding {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    unsigned char function[2 * sizeof(void*)] = {};

    bool operator==(const Binding& other) const {
        return object == other.object && type && other.type && *type == *other.type &&
               std::memcmp(function, other.function, sizeof(function)) == 0;
    }
};

template <typename F>
Binding MakeBinding(const void* object, F function) {
    static_assert(sizeof(F) <= 2 * sizeof(void*), "member function pointer too large");
    Binding binding;
    binding.object = object;
    binding.type = &typeid(F);
    std::memcpy(binding.function, &function, sizeof(F));
    return binding;
}
} // namespace EventDetail

// Multicast event. Listeners are removed by the id Add returned, or by the same object and
// member function they were bound with. Invoke calls each listener inside the error boundary;
// a listener added during an invoke waits for the next one, a listener removed during an invoke
// is not called by it.
template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback) {
        return Push(std::move(callback), EventDetail::Binding{}, nullptr);
    }

    template <typename C>
    ListenerId Add(C* object, void (C::*function)(Args...)) {
        return AddMember(object, function);
    }
    template <typename C>
    ListenerId Add(const C* object, void (C::*function)(Args...) const) {
        return AddMember(object, function);
    }

    bool Remove(ListenerId id) {
        for (auto& entry : _entries)
            if (entry->id == id && !entry->removed) return Drop(*entry);
        return false;
    }

    // Removes the most recently added binding of this object and function.
    template <typename C>
    bool Remove(C* object, void (C::*function)(Args...)) {
        return RemoveBinding(EventDetail::MakeBinding(object, function));
    }
    template <typename C>
    bool Remove(const C* object, void (C::*function)(Args...) const) {
        return RemoveBinding(EventDetail::MakeBinding(object, function));
    }

    void Clear() {
        for (auto& entry : _entries) entry->removed = true;
        Compact();
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (auto& entry : _entries) count += entry->removed ? 0 : 1;
        return count;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        ++_invoking;
        std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = _entries[i];
            if (entry->removed) continue;
            // A member binding whose object has been freed is dropped instead of called.
            if (entry->life && !entry->life->object) {
                entry->removed = true;
                continue;
            }
            Guarded("event listener", [&] { entry->callback(args...); });
        }
        if (--_invoking == 0) Compact();
    }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
        EventDetail::Binding binding;
        std::shared_ptr<ObjectLife> life;
        bool removed = false;
    };

    template <typename C, typename F>
    ListenerId AddMember(C* object, F function) {
        std::shared_ptr<ObjectLife> life;
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>)
            if (object) life = static_cast<const Object*>(object)->Life();
        Callback callback = [object, function](Args... args) { (object->*function)(args...); };
        return Push(std::move(callback), EventDetail::MakeBinding(object, function), std::move(life));
    }

    ListenerId Push(Callback callback, EventDetail::Binding binding, std::shared_ptr<ObjectLife> life) {
        auto entry = std::make_shared<Entry>();
        entry->id = EventDetail::NextListenerId();
        entry->callback = std::move(callback);
        entry->binding = binding;
        entry->life = std::move(life);
        _entries.push_back(entry);
        return entry->id;
    }

    bool RemoveBinding(const EventDetail::Binding& binding) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if (!(*it)->removed && (*it)->binding == binding) return Drop(**it);
        return false;
    }

    bool Drop(Entry& entry) {
        entry.removed = true;
        if (_invoking == 0) Compact();
        return true;
    }

    void Compact() {
        std::erase_if(_entries, [](const std::shared_ptr<Entry>& entry) { return entry->removed; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _invoking = 0;
};

} // namespace Engine
