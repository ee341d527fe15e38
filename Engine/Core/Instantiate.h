#pragma once
#include "Engine/Core/GameObject.h"

#include <glm/gtc/quaternion.hpp>
#include <unordered_map>

namespace Engine {

// Deep copy of original's tree: declared fields copied, references into the copied tree remapped
// to the copy, others kept. Awake/OnEnable of the copy have run when it returns.
Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
Ref<GameObject> Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

// Copies the object of component and returns the matching component of the copy.
template <typename T>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false) {
    const GameObject& source = component.GetGameObject();
    int index = 0;
    for (const auto& c : source.Components()) {
        if (c.get() == &component) break;
        ++index;
    }
    Ref<GameObject> copy = Instantiate(source, parent, worldPositionStays);
    if (!copy || index >= int(copy->Components().size())) return {};
    return Ref<T>(FastCast<T>(copy->Components()[std::size_t(index)].get()));
}

template <typename T>
Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return Instantiate(*original, parent, worldPositionStays);
}

// The copy without activation, outside every scene; remap receives original -> copy for every
// object and component. Used by Instantiate and by nested templates.
GameObject* CloneInactive(const GameObject& original, std::unordered_map<const Object*, Object*>& remap);

} // namespace Engine
