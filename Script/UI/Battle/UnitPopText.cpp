/*
 * Moves a floating label up from its anchor and destroys it when its duration has run out. Update
 * hands the frame time to Step, which holds everything during a battle pause, drops a label whose
 * target is gone, places the label and then counts down.
 */
#include "Script/UI/Battle/UnitPopText.h"

#include <algorithm>
#include <cmath>
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Audience.h"
#include "Engine/UI/RectTransform.h"

ENGINE_REGISTER_TYPE(UnitPopText)

float UnitPopText::ease(float t) { return std::sqrt(std::clamp(t, 0.0f, 1.0f)); }

void UnitPopText::Update() { Step(Engine::Time::deltaTime()); }

bool UnitPopText::Step(float delta) {
    if (Battle::SceneVariants::IsPause()) return true;
    if (!target) {
        Engine::Destroy(&GetGameObject());
        return false;
    }
    // Unwatched, the label does not move but still counts down and goes at the same frame.
    if (Engine::Audience::Present()) Place();
    duration -= delta;
    if (duration > 0.0f) {
        PrefetchAheadOfEnd(delta);
        return true;
    }
    Engine::Destroy(&GetGameObject());
    return false;
}

void UnitPopText::Place() {
    glm::vec3 anchor = targetPosition;
    // An anchor of exactly zero counts as not set, and the label then follows the target.
    if (anchor == glm::vec3(0.0f)) anchor = target->GetTransform().Position();
    // With 0.75 left of 1, progress is the root of 0.25, so a popHeight of 10 gives 5. A duration
    // of 2 stays at the anchor for its first second, and one of 0.5 starts at about 0.71 of the
    // height.
    const float progress = ease((totalDuration - duration) / totalDuration);
    const glm::vec3 placed(anchor.x * 100.0f, anchor.y * 100.0f + popHeight * progress, 0.0f);
    if (!_transform) {
        _transform = &GetTransform();
        _rect = Engine::FastCast<Engine::RectTransform>(_transform);
    }
    if (_rect) _rect->SetAnchoredPosition({placed.x, placed.y});
    // Placing keeps the depth; it is put back to zero only when something has changed it.
    const glm::vec3 local = _transform->LocalPosition();
    if (local.z != 0.0f || std::signbit(local.z)) _transform->SetLocalPosition({local.x, local.y, 0.0f});
}

void UnitPopText::PrefetchAheadOfEnd(float delta) const {
    if (duration > 3.0f * delta) return;
    // The stage grows as the end nears: at a delta of 0.02, 0.05 left gives 0, 0.03 gives 1 and
    // 0.015 gives 2.
    GetGameObject().PrefetchForDestroy(duration <= delta ? 2 : duration <= 2.0f * delta ? 1 : 0);
}
