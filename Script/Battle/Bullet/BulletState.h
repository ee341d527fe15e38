#pragma once
#include <vector>
#include "Script/Battle/Bullet/BulletLauncher.h"
#include "Script/Battle/Bullet/BulletModel.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Records/ChaProperty.h"
#include "Script/Battle/Unit/UnitMove.h"
#include "Script/Battle/Unit/UnitRotate.h"
#include "Engine/Core/Component.h"

namespace Battle {

class BulletManager;
class ChaState;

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
    Engine::Ref<UnitRotate> unitRotate;
    Engine::Ref<UnitMove> unitMove;
    ObjectRef viewContainer;

    glm::vec3 velocity() const { return moveForce; }

    void InitByBulletLauncher(const BulletLauncher& bullet, const std::vector<ObjectRef>& targets);
    // One step of steering: mf is the wanted force in the bullet's own frame.
    void SetMoveForce(glm::vec3 mf);
    bool CanHit(const ChaState* target) const;
    void AddHitRecord(const ObjectRef& target);
    bool HitObstacle() const;
    // Changes the move type and re-syncs the motion; nothing calls it.
    void SetMoveType(MoveType toType);
    void SetRadius(float radius);
    // Turns v counterclockwise on the board; nothing calls it.
    static glm::vec3 RotateZ(glm::vec3 v, float radians);
    void synchronizedUnits();

protected:
    void Start() override { synchronizedUnits(); }

private:
    friend class BulletManager;
    // Set once an immediate remove has begun, so a hook cannot start it again.
    bool _removing = false;
};

} // namespace Battle
