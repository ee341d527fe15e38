#pragma once
#include "Engine/Platform/Input.h"
#include "Engine/UI/EventHandlers.h"

#include <vector>

namespace Engine {

class Graphic;

// What lies under a screen point: the topmost graphic that takes pointer hits.
struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    const Camera* eventCamera = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

// Turns pointer input into interface events: down, up, click, begin drag, drag, end drag, drop.
// A press and its release click only when both reach the same handler and no drag began between.
// Only the topmost raycast target is considered, so a full-screen catcher blocks what lies under it.
class EventSystem {
public:
    // Pixels a press must move before it becomes a drag.
    static float PixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    static void Process(const std::vector<PointerEvent>& events);
    static RaycastResult Raycast(glm::vec2 screenPoint);
    // Whether a pointer (or any, with -1) is over an interface object.
    static bool IsPointerOverGameObject(int pointerId = -1);
    // The object that a handler of type H on target or its parents belongs to; null when none.
    template <typename H> static GameObject* FindHandler(GameObject* target);
    template <typename H> static H* HandlerOn(GameObject* object);
    // Every live, enabled handler of type H on the object, in component order.
    template <typename H> static std::vector<H*> HandlersOn(GameObject* object);
    // Ends every press and drag (scene changes).
    static void Reset();
};

} // namespace Engine

#include "Engine/Core/GameObject.h"

namespace Engine {

template <typename H> H* EventSystem::HandlerOn(GameObject* object) {
    if (!object || !object->IsAlive() || !object->ActiveInHierarchy()) return nullptr;
    for (const auto& component : object->Components()) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) return handler;
    }
    return nullptr;
}

template <typename H> std::vector<H*> EventSystem::HandlersOn(GameObject* object) {
    std::vector<H*> found;
    if (!object || !object->IsAlive() || !object->ActiveInHierarchy()) return found;
    for (const auto& component : object->Components()) {
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) found.push_back(handler);
    }
    return found;
}

template <typename H> GameObject* EventSystem::FindHandler(GameObject* target) {
    for (Transform* node = target ? &target->GetTransform() : nullptr; node; node = node->Parent())
        if (HandlerOn<H>(&node->GetGameObject())) return &node->GetGameObject();
    return nullptr;
}

} // namespace Engine
