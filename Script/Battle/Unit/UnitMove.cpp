#include "Battle/Unit/UnitMove.h"
#include "Battle/BattleScene.h"
#include "Battle/SceneVariants.h"

namespace Battle {

namespace {
bool IsZero(const glm::vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 9.99999944e-11f; }
} // namespace

void UnitMove::MoveBy(glm::vec3 moveForce) {
    if (canMove) velocity = moveForce;
}

void UnitMove::MoveTo(glm::vec3 targetPos, float duration, Ease ease) {
    if (!canMove) return;
    velocity = glm::vec3(0.0f);
    BattleScene* scene = BattleScene::Current();
    if (!scene) {
        _owner.localPosition = targetPos;
        return;
    }
    SceneObject* owner = &_owner;
    const glm::vec3 start = owner->localPosition;
    scene->clock.Tween(ObjectRef(owner), duration, ease,
                       [owner, start, targetPos](float t) { owner->localPosition = start + (targetPos - start) * t; },
                       nullptr, "move");
}

void UnitMove::DisableMove() {
    if (BattleScene* scene = BattleScene::Current()) scene->clock.KillTweens(&_owner);
    velocity = glm::vec3(0.0f);
    canMove = false;
}

void UnitMove::FixedStep(float dt) {
    if (SceneVariants::IsPause() || !canMove) return;
    if (IsZero(velocity) || moveType == MoveType::target) return;
    _owner.localPosition = glm::vec3(_owner.localPosition.x + velocity.x * dt, _owner.localPosition.y + velocity.y * dt, 0.0f);
    velocity = glm::vec3(0.0f);
}

} // namespace Battle
