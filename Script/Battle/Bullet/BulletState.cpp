/*
 * Sets up a live bullet from a launcher, steers it and decides which fighters it may hit.
 * InitByBulletLauncher comes first, since steering needs the speed and angle it copies.
 * SetMoveForce then turns a force in the bullet's frame into a board movement for UnitMove and an
 * angle for UnitRotate. The bullet's own fields are the source for the motion settings, and
 * synchronizedUnits pushes them to UnitMove after a change.
 */
#include "Script/Battle/Bullet/BulletState.h"
#include <cmath>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Script/Battle/Unit/UnitLook.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Resources.h"

ENGINE_REGISTER_TYPE_AS(Battle::BulletState, "BulletState")

namespace Battle {

namespace {
constexpr float kPi = 3.14159265358979323846f;

} // namespace

void BulletState::InitByBulletLauncher(const BulletLauncher& bullet, const std::vector<ObjectRef>& targets) {
    model = bullet.model;
    caster = bullet.caster;
    // The caster is looked up by name and its properties are copied, so later changes to the
    // caster leave this shot alone. Without a caster or a matching actor the properties are zero.
    const ChaState* casterCha = caster ? SceneVariants::GetActor(caster->Name()) : nullptr;
    propWhileCast = casterCha ? casterCha->property() : ChaProperty::zero;
    fireDegree = bullet.fireDegree;
    speed = bullet.speed;
    duration = bullet.duration;
    tween = bullet.tween;
    useFireDegreeForever = bullet.useFireDegreeForever;
    canHitAfterCreated = bullet.canHitAfterCreated;
    timeElapsed = 0.0f;
    smoothMove = !model.removeOnObstacle;
    hp = model.hitTimes;
    moveType = model.moveType;
    param = bullet.param ? *bullet.param : ParamMap{};
    // Must follow the model, smoothMove and moveType assignments, which it hands to UnitMove, and
    // come before AttachLook, which needs the view container it finds.
    synchronizedUnits();
    if (!model.viewTemplate.empty()) AttachLook(viewContainer, "Prefabs/Bullet/" + model.viewTemplate, "bullet");
    const glm::vec3 at = GetTransform().Position();
    GetTransform().SetPosition(glm::vec3(at.x, at.y, 0.0f));
    // Chosen last, so the function sees a filled-in bullet already placed at z 0.
    followingTarget = bullet.targetFunc ? bullet.targetFunc(this, targets) : ObjectRef();
}

void BulletState::SetMoveForce(glm::vec3 mf) {
    moveForce = mf;
    // On the first step the object may not have turned yet, so the firing angle is the base; later
    // steps build on the object's present angle unless the launcher fixed it.
    const float base = (useFireDegreeForever || timeElapsed <= 0.0f) ? fireDegree : EulerZ(GetGameObject());
    const float fx = mf.x * speed;
    const float fy = mf.y * speed;
    // The arguments are x then y, so angles run from +y towards +x. With base 90, force (0, 1) and
    // speed 5, the heading is 90, the length 5 and the resulting move (5, 0).
    const float heading = base + std::atan2(fx, fy) * 180.0f / kPi;
    const float length = std::sqrt(fx * fx + fy * fy);
    const float radians = heading * kPi / 180.0f;
    moveForce = glm::vec3(length * std::sin(radians), length * std::cos(radians), 0.0f);
    if (unitMove) unitMove->MoveBy(moveForce);
    if (unitRotate) unitRotate->targetDegree = -heading;
}

// Refuses null or dead targets, a bullet still in its initial delay, a target with a hit record,
// and one with immune time left. The side of the target is not tested here.
bool BulletState::CanHit(const ChaState* target) const {
    if (!target || !target->IsAlive() || canHitAfterCreated > 0.0f) return false;
    const Engine::GameObject* object = &target->GetGameObject();
    for (const BulletHitRecord& record : hitRecords)
        if (record.target.Get() == object) return false;
    return target->immuneTime() <= 0.0f;
}

// Adds without searching for an older record of the same target, so ask CanHit first.
void BulletState::AddHitRecord(const ObjectRef& target) { hitRecords.push_back({target, model.sameTargetDelay}); }

bool BulletState::HitObstacle() const { return unitMove && unitMove->hitObstacle(); }

void BulletState::SetMoveType(MoveType toType) {
    moveType = toType;
    synchronizedUnits();
}

void BulletState::SetRadius(float radius) {
    // Changes this bullet's copy only; without the sync below, UnitMove would keep the old body
    // radius.
    model.radius = radius;
    synchronizedUnits();
}

glm::vec3 BulletState::RotateZ(glm::vec3 v, float radians) {
    // For example, (1, 0) turned by half of pi gives (0, 1); z is kept.
    const float c = std::cos(radians), s = std::sin(radians);
    return glm::vec3(v.x * c - v.y * s, v.y * c + v.x * s, v.z);
}

void BulletState::synchronizedUnits() {
    // Components already found are kept, so repeated calls only search for those still missing.
    if (!unitRotate) unitRotate = GetComponent<UnitRotate>();
    if (!unitMove) unitMove = GetComponent<UnitMove>();
    if (!viewContainer)
        if (Engine::Ref<ViewContainer> container = GetComponentInChildren<ViewContainer>()) viewContainer = &container->GetGameObject();
    if (!unitMove) return;
    unitMove->smoothMove = smoothMove;
    unitMove->moveType = moveType;
    unitMove->bodyRadius = model.radius;
}

} // namespace Battle
