/*
 * Gives the signatures of the script callbacks that an area effect runs, plus the record its
 * motion script returns for one step. AoeModel stores the event hooks, while the tween travels
 * from AoeLauncher into AoeState, whose SetMoveAndRotate takes the returned record.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec3.hpp>
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Records/MoveType.h"

namespace Battle {

class AoeState;

// One step of an area effect's motion script.
class AoeMoveInfo {
public:
    MoveType moveType = MoveType::ground;
    // Displacement for one fixed step, not a speed: with a 0.02 step, 0.1 here becomes 5 per
    // second in AoeState.
    glm::vec3 velocity{0.0f};
    float rotateToDegree = 0.0f;
    AoeMoveInfo(MoveType moveType, glm::vec3 velocity, float rotateToDegree)
        : moveType(moveType), velocity(velocity), rotateToDegree(rotateToDegree) {}
};

using AoeOnCreate = std::function<void(AoeState* aoe)>;
using AoeOnRemoved = std::function<void(AoeState* aoe)>;
using AoeOnTick = std::function<void(AoeState* aoe)>;
using AoeOnCharacterEnter = std::function<void(AoeState* aoe, const std::vector<ObjectRef>& entered)>;
using AoeOnCharacterLeave = std::function<void(AoeState* aoe, const std::vector<ObjectRef>& left)>;
using AoeOnBulletEnter = std::function<void(AoeState* aoe, const std::vector<ObjectRef>& entered)>;
using AoeOnBulletLeave = std::function<void(AoeState* aoe, const std::vector<ObjectRef>& left)>;
// None means no motion this step.
using AoeTween = std::function<std::shared_ptr<AoeMoveInfo>(AoeState* aoe, float t)>;

} // namespace Battle
