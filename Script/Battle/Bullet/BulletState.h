#pragma once
#include <vector>
#include "Battle/Bullet/BulletModel.h"
#include "Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Battle/Records/ChaProperty.h"

namespace Battle {

// How long one fighter stays safe from the same bullet.
struct BulletHitRecord {
    ObjectRef target;
    float timeToCanHit = 0.0f;
};

// A live bullet on the board; the bullet manager steps it.
class BulletState : public Engine::Component {
public:
    std::int32_t id = 0;
    BulletModel model;
    ObjectRef caster;
    ChaProperty propWhileCast = ChaProperty::zero;
    float fireDegree = 0.0f;
    float speed = 0.0f;
    float duration = 0.0f;
    float timeElapsed = 0.0f;
    BulletTween tween;
    glm::vec3 moveForce{0.0f};
    bool useFireDegreeForever = false;
    std::vector<BulletHitRecord> hitRecords;
    float canHitAfterCreated = 0.0f;
    ObjectRef followingTarget;
    ParamMap param;
    std::int32_t hp = 1;
    MoveType moveType = MoveType::fly;
    bool smoothMove = false;

    glm::vec3 velocity() const { return moveForce; }
};

} // namespace Battle
