/*
 * Copies an object tree in two passes. CloneStructure builds the matching objects, transforms and
 * components and records each original with its copy in remap. CloneInactive then copies the
 * fields with the complete map at hand, so a reference to any copied part can be matched whatever
 * the visiting order. Instantiate places the finished copy under a parent or at the root of the
 * active scene.
 */
#include "Engine/Core/Instantiate.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

// Creates an empty instance of the original's registered type. The cast is unchecked, so T must be
// a base of that type or the type itself.
template <typename T> std::unique_ptr<T> CreateLike(const Object& original) {
    const TypeInfo* info = TypeRegistry::FindFor(original);
    if (!info || !info->create) {
        Log::Error("Instantiate: " + TypeNameOf(original) + " is not a registered type; it is left out of the copy");
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(info->create().release()));
}

GameObject& CloneStructure(const GameObject& original, Transform* parent,
                           std::unordered_map<const Object*, Object*>& remap) {
    std::unique_ptr<Transform> transform = CreateLike<Transform>(original.GetTransform());
    // A game object cannot be built without a transform, so an unregistered one is replaced by a
    // plain Transform, while unregistered components are just left out.
    if (!transform) transform = std::make_unique<Transform>();
    GameObject& copy = World::NewObject(original.Name(), std::move(transform), nullptr);
    if (parent) copy.GetTransform().SetParent(parent, false);
    if (!original.ActiveSelf()) copy.SetActive(false);
    remap[&original] = &copy;
    // Mapped here because the loop below skips the transform; without this entry its fields would
    // not be copied.
    remap[&original.GetTransform()] = &copy.GetTransform();
    for (const auto& component : original.Components()) {
        if (component.get() == &original.GetTransform() || component->IsDestroyed()) continue;
        std::unique_ptr<Component> made = CreateLike<Component>(*component);
        if (!made) continue;
        // Set before attachment, so the sync in AddComponentInstance already sees a disabled
        // component as disabled.
        made->SetEnabled(component->IsEnabled());
        remap[component.get()] = copy.AddComponentInstance(std::move(made));
    }
    for (Transform* child : original.GetTransform().Children())
        CloneStructure(child->GetGameObject(), &copy.GetTransform(), remap);
    return copy;
}

} // namespace

GameObject* CloneInactive(const GameObject& original, std::unordered_map<const Object*, Object*>& remap) {
    if (original.IsDestroyed()) return nullptr;
    GameObject& copy = CloneStructure(original, nullptr, remap);
    CopyContext context{&remap};
    for (const auto& [source, target] : remap) Serialization::CopyFields(*source, *target, context);
    return &copy;
}

Ref<GameObject> Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (original.IsDestroyed()) {
        Log::Error("Instantiate of a destroyed object '" + original.Name() + "'");
        return {};
    }
    std::unordered_map<const Object*, Object*> remap;
    GameObject* copy = CloneInactive(original, remap);
    if (parent && !parent->GetGameObject().IsDestroyed()) {
        copy->GetTransform().SetParent(parent, worldPositionStays);
    } else {
        World::AttachRoot(*copy, &World::ActiveScene());
        World::RefreshActive(*copy);
    }
    return Ref<GameObject>(copy);
}

Ref<GameObject> Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent) {
    // Delegates for the log message and the empty handle; past this line CloneInactive cannot
    // return null.
    if (original.IsDestroyed()) return Instantiate(original, parent);
    std::unordered_map<const Object*, Object*> remap;
    GameObject* copy = CloneInactive(original, remap);
    // The copy has no parent yet, so this is its world pose, and SetParent is told to keep it.
    // Position (5,0,0) under an unrotated, unscaled parent at (2,0,0) becomes local (3,0,0).
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    if (parent && !parent->GetGameObject().IsDestroyed()) {
        copy->GetTransform().SetParent(parent, true);
    } else {
        World::AttachRoot(*copy, &World::ActiveScene());
        World::RefreshActive(*copy);
    }
    return Ref<GameObject>(copy);
}

} // namespace Engine
