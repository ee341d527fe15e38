/*
 * Moves a unit in two ways: MoveBy sets a velocity that the next FixedStep spends, while the two
 * tween methods hand the movement to the tween system. All of them do nothing while canMove is
 * false, and DisableMove also kills tweens that target the transform.
 */
#include "Script/Battle/Unit/UnitMove.h"
#include "Script/Battle/Core/Timers.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/TweenManager.h"

ENGINE_REGISTER_TYPE_AS(Battle::UnitMove, "UnitMove")

namespace Battle {

namespace {
// Compares the squared length, so velocities shorter than about 0.00001 count as standing still.
bool IsZero(const glm::vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 9.99999944e-11f; }
} // namespace

void UnitMove::MoveBy(glm::vec3 moveForce) {
    if (canMove) velocity = moveForce;
}

void UnitMove::MoveTo(glm::vec3 targetPos, float duration, Engine::Ease ease) {
    if (!canMove) return;
    // Drops a pending velocity so that FixedStep does not push the unit while the tween moves it.
    velocity = glm::vec3(0.0f);
    Engine::Transform* moved = &GetTransform();
    Engine::TweenManager::To<glm::vec3>(
        moved, [moved] { return moved->Position(); }, [moved](glm::vec3 p) { moved->SetPosition(p); }, targetPos, duration)
        .SetEase(ease)
        .SetId("move");
}

void UnitMove::LocalMoveTo(glm::vec3 targetPos, float duration, Engine::Ease ease) {
    if (!canMove) return;
    velocity = glm::vec3(0.0f);
    Timers::MoveLocal(GetTransform(), targetPos, duration, ease, "move");
}

void UnitMove::DisableMove() {
    Engine::TweenManager::KillByTarget(&GetTransform());
    velocity = glm::vec3(0.0f);
    canMove = false;
}

void UnitMove::FixedStep(float dt) {
    if (SceneVariants::IsPause() || !canMove) return;
    if (IsZero(velocity) || moveType == MoveType::target) return;
    const glm::vec3 p = GetTransform().Position();
    // Velocity is per second: 3 at a step of 0.02 moves 0.06. The z coordinate is forced to 0.
    GetTransform().SetPosition(glm::vec3(p.x + velocity.x * dt, p.y + velocity.y * dt, 0.0f));
    // Spent after one step, so steady movement needs MoveBy again before each step.
    velocity = glm::vec3(0.0f);
}

void UnitMove::FixedUpdate() { FixedStep(Engine::Time::fixedDeltaTime()); }

} // namespace Battle
