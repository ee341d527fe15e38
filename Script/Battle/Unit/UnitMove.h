#pragma once
#include <glm/vec3.hpp>
#include "Battle/Core/Ease.h"
#include "Battle/Core/SceneObject.h"
#include "Battle/Records/MoveType.h"

namespace Battle {

class BattleClock;

// Moves a unit by a one-step velocity or by a tween to a target position.
class UnitMove {
public:
    explicit UnitMove(SceneObject& owner) : _owner(owner) {}

    bool canMove = true;
    MoveType moveType = MoveType::ground;
    float bodyRadius = 0.25f;
    bool smoothMove = true;
    bool ignoreBorder = true;
    glm::vec3 velocity{0.0f};

    void MoveBy(glm::vec3 moveForce);
    void MoveTo(glm::vec3 targetPos, float duration = 0.5f, Ease ease = Ease::OutExpo);
    // The board keeps no parent offsets, so world and local moves coincide.
    void LocalMoveTo(glm::vec3 targetPos, float duration = 0.5f, Ease ease = Ease::OutExpo) {
        MoveTo(targetPos, duration, ease);
    }
    void DisableMove();
    void EnableMove() { canMove = true; }
    void StopMoving() { velocity = glm::vec3(0.0f); }
    glm::vec3 GetMoveDirection() const { return velocity; }
    bool hitObstacle() const { return _hitObstacle; }

    void FixedStep(float dt);

private:
    SceneObject& _owner;
    bool _hitObstacle = false;
};

} // namespace Battle
