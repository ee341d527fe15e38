/*
 * Turns an item's place into a normalized scroll position and tweens the scroll view there. It
 * takes the centres of the item and the viewport in this object's space, and divides their
 * difference on each axis by the distance the content can travel. The result is clamped, so an
 * item near an end of the content stops short of the middle.
 */
#include "Script/UI/Common/ScrollViewNevigation.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/TweenManager.h"

ENGINE_REGISTER_TYPE(ScrollViewNevigation)

namespace {
Engine::Ref<ScrollViewNevigation>& Latest() {
    static Engine::Ref<ScrollViewNevigation> latest;
    return latest;
}

Engine::RectTransform* RectOf(Engine::Transform* transform) { return dynamic_cast<Engine::RectTransform*>(transform); }
} // namespace

ScrollViewNevigation* ScrollViewNevigation::instance() { return Latest().Get(); }

void ScrollViewNevigation::Awake() { Latest() = Engine::Ref<ScrollViewNevigation>(this); }

void ScrollViewNevigation::Init() {
    // Only empty references are looked up, so parts that are already set stay as they are.
    if (!scrollRect) scrollRect = GetComponent<Engine::ScrollRect>();
    if (!viewport) viewport = Engine::Ref<Engine::RectTransform>(RectOf(GetTransform().Find("Viewport")));
    if (!content) content = Engine::Ref<Engine::RectTransform>(RectOf(GetTransform().Find("Viewport/Content")));
}

glm::vec3 ScrollViewNevigation::ConvertLocalPosToWorldPos(const Engine::RectTransform& target) {
    // A scroll moves the content's anchored position; bring the local positions up to date first.
    target.UpdatePlacementChain();
    const Engine::Rect rect = target.GetRect();
    const glm::vec2 pivot = target.Pivot();
    // Moves from the pivot to the centre: a 200 by 100 rectangle with pivot (0, 1) adds (100,
    // -50). The sum is still in the parent's space, hence the parent's transform below.
    const glm::vec3 local =
        target.LocalPosition() + glm::vec3((0.5f - pivot.x) * rect.width, (0.5f - pivot.y) * rect.height, 0.0f);
    const Engine::Transform* parent = target.Parent();
    return parent ? parent->TransformPoint(local) : local;
}

float ScrollViewNevigation::Goal(float current, float offset, float contentSize, float viewportSize) {
    const float range = contentSize - viewportSize;
    // Equal sizes leave nothing to scroll and would divide by zero below.
    if (range == 0.0f) return std::clamp(current, 0.0f, 1.0f);
    // With content 1000, viewport 400 and an item 150 below the middle, offset is 150 and range
    // 600, so a current 1.0 becomes 0.75.
    return std::clamp(current - offset / range, 0.0f, 1.0f);
}

void ScrollViewNevigation::Nevigate(Engine::RectTransform& item) {
    Init();
    if (!scrollRect || !viewport || !content) return;
    const Engine::Transform& view = GetTransform();
    // The view's own placement must be current as well, since both centres are converted through
    // it.
    if (auto* rect = dynamic_cast<const Engine::RectTransform*>(&view)) rect->UpdatePlacementChain();
    // The difference of the two centres in the view's space (rotation and scale; positions cancel).
    const glm::vec3 a = view.InverseTransformPoint(ConvertLocalPosToWorldPos(item));
    const glm::vec3 b = view.InverseTransformPoint(ConvertLocalPosToWorldPos(*viewport));
    // Viewport minus item; Goal subtracts this, so swapping the operands would scroll away from
    // the item.
    const glm::vec3 offset = b - a;
    const glm::vec2 from = scrollRect->NormalizedPosition();
    const Engine::Rect contentRect = content->GetRect();
    const Engine::Rect viewportRect = viewport->GetRect();
    // Each axis is solved on its own from the position at the time of the call.
    const glm::vec2 goal(Goal(from.x, offset.x, contentRect.width, viewportRect.width),
                         Goal(from.y, offset.y, contentRect.height, viewportRect.height));
    Engine::Ref<Engine::ScrollRect> scroll = scrollRect;
    Engine::TweenManager::To<glm::vec2>(
        scroll.Get(), [scroll] { return scroll->NormalizedPosition(); },
        [scroll](glm::vec2 position) { scroll->SetNormalizedPosition(position); }, goal, _speedTime);
}
