/*
 * Turns a launcher into a live area effect and applies its motion one step at a time.
 * InitByAoeLauncher copies the request, links the movement and rotation components and attaches
 * the look; SetMoveAndRotate then feeds each motion record to UnitMove and UnitRotate.
 */
#include "Script/Battle/Aoe/AoeState.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Script/Battle/Unit/UnitLook.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Resources.h"

ENGINE_REGISTER_TYPE_AS(Battle::AoeState, "AoeState")

namespace Battle {

void AoeState::InitByAoeLauncher(const AoeLauncher& aoe) {
    model = aoe.model;
    radius = aoe.radius;
    duration = aoe.duration;
    timeElapsed = 0.0f;
    tween = aoe.tween;
    tweenParam = aoe.tweenParam;
    tweenRunnedTime = 0.0f;
    // The map itself is copied, so entries added or replaced on this effect don't reach the
    // launcher; a null map becomes an empty one.
    param = aoe.param ? *aoe.param : ParamMap{};
    caster = aoe.caster;
    // A caster that is no registered fighter lends no properties, as with bullets.
    const ChaState* casterCha = caster ? SceneVariants::GetActor(caster->Name()) : nullptr;
    // A snapshot by value: later changes to the caster's properties leave it as it was.
    propWhileCreate = casterCha ? casterCha->property() : ChaProperty::zero;
    GetTransform().SetPosition(aoe.position);
    // Needs the model and radius set above, and must precede AttachLook, which is given the
    // viewContainer found here.
    synchronizedUnits();
    if (!model.viewTemplate.empty()) AttachLook(viewContainer, "Prefabs/" + model.viewTemplate, "area-effect");
    const glm::vec3 at = GetTransform().Position();
    GetTransform().SetPosition(glm::vec3(at.x, at.y, 0.0f));
}

void AoeState::SetMoveAndRotate(const std::shared_ptr<AoeMoveInfo>& aoeMoveInfo) {
    if (!aoeMoveInfo) return;
    if (unitMove) {
        unitMove->moveType = aoeMoveInfo->moveType;
        unitMove->bodyRadius = radius;
        _velo = aoeMoveInfo->velocity / Engine::Time::fixedDeltaTime();
        unitMove->MoveBy(_velo);
    }
    if (unitRotate) unitRotate->targetDegree = aoeMoveInfo->rotateToDegree;
}

bool AoeState::HitObstacle() const { return unitMove && unitMove->hitObstacle(); }

void AoeState::synchronizedUnits() {
    // Only empty references are looked up, so the later call from Start keeps what
    // InitByAoeLauncher found.
    if (!unitMove) unitMove = GetComponent<UnitMove>();
    if (!unitRotate) unitRotate = GetComponent<UnitRotate>();
    if (!viewContainer)
        if (Engine::Ref<ViewContainer> container = GetComponentInChildren<ViewContainer>()) viewContainer = &container->GetGameObject();
    if (!unitMove) return;
    unitMove->bodyRadius = radius;
    unitMove->smoothMove = !model.removeOnObstacle;
}

} // namespace Battle
