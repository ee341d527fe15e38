#pragma once
#include <glm/vec3.hpp>
#include "Script/Records/MoveType.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Tween/Ease.h"

namespace Battle {

// Moves a unit by a one-step velocity or by a tween to a target position.
class UnitMove : public Engine::Component {
public:
    bool canMove = true;
    MoveType moveType = MoveType::ground;
    float bodyRadius = 0.25f;
    bool smoothMove = true;
    // Whether to ignore the board's border; nothing reads it.
    bool ignoreBorder = true;
    glm::vec3 velocity{0.0f};

    static void DeclareFields(Engine::FieldList<UnitMove>& f) {
        f.Add("canMove", &UnitMove::canMove).Add("bodyRadius", &UnitMove::bodyRadius);
    }

    void MoveBy(glm::vec3 moveForce);
    void MoveTo(glm::vec3 targetPos, float duration = 0.5f, Engine::Ease ease = Engine::Ease::OutExpo);
    void LocalMoveTo(glm::vec3 targetPos, float duration = 0.5f, Engine::Ease ease = Engine::Ease::OutExpo);
    void DisableMove();
    void EnableMove() { canMove = true; }
    // Velocity access; nothing calls these two.
    void StopMoving() { velocity = glm::vec3(0.0f); }
    glm::vec3 GetMoveDirection() const { return velocity; }
    bool hitObstacle() const { return _hitObstacle; }

    void FixedStep(float dt);
    void FixedUpdate() override;

private:
    bool _hitObstacle = false;
};

} // namespace Battle
