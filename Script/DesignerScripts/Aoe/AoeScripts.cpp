/*
 * Implements the area-effect scripts: damage on entering or removal, follow-up areas, bullet
 * removal, sight effects and movement around the caster. The damage scripts all go through
 * DamagePass and differ in the parameter list, the fighters and the enter flag they hand over.
 * Parameters are read by position with a default for many of them, so the order in the tables must
 * match the indices used here.
 */
#include <cmath>
#include <glm/trigonometric.hpp>
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Aoe/AoeState.h"
#include "Script/Battle/Bullet/BulletState.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/DesignerScripts/AoE.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/DesingerTables/AoE.h"

namespace DesignerScripts {

using namespace Battle;
using BuffSupport::FighterOf;
using BuffSupport::TextAt;

namespace {

// The pointer test comes first; a component may also still be reachable after it was marked
// destroyed.
bool Alive(const Engine::Component* component) { return component && !component->IsDestroyed(); }

glm::vec3 PositionOf(const Engine::Component& component) { return component.GetTransform().Position(); }

// Without a caster that is a fighter the side is -1, so a fighter on any other side counts as a
// foe.
int CasterSide(const ObjectRef& caster) {
    const ChaState* fighter = FighterOf(caster);
    return fighter ? fighter->side : -1;
}

// Hits the fighters of the list that the parameters allow; entering passes add effect, sound and removal.
void DamagePass(AoeState* aoe, const Params& p, const std::vector<ObjectRef>& fighters, bool enterPass) {
    if (!Alive(aoe)) return;
    const Damage base = ParamOr<Damage>(p, 0, Damage());
    const float factor = ParamOr<float>(p, 1, 0.0f);
    // The base is scaled by factor times the attack in propWhileCreate: factor 0.5 and attack 200
    // multiply it by 100. Without parameter 1 the factor is 0.
    const Damage damage = base * (factor * static_cast<float>(aoe->propWhileCreate.attack));
    const bool hitFoes = ParamOr<bool>(p, 2, true);
    const bool hitAllies = ParamOr<bool>(p, 3, false);
    const bool playHurt = ParamOr<bool>(p, 4, false);
    const std::string hitEffect = TextAt(p, 5);
    // HasParam is asked first so that only a missing parameter 6 falls back to Body.
    const std::string bindPoint = HasParam(p, 6) ? TextAt(p, 6) : std::string("Body");
    const std::string areaEffect = TextAt(p, 8);
    const std::string sound = TextAt(p, 10);
    const int side = CasterSide(aoe->caster);
    const glm::vec3 centre = PositionOf(*aoe);
    for (const ObjectRef& object : fighters) {
        ChaState* fighter = FighterOf(object);
        if (!fighter || fighter->dead) continue;
        // Fighters on the caster's side follow hitAllies, the rest hitFoes. That includes the
        // caster itself when it is in the list.
        if (fighter->side != side ? !hitFoes : !hitAllies) continue;
        const glm::vec3 at = PositionOf(*fighter);
        // The direction is taken from x and z, so on the board only left, right or straight remain.
        const float degree = glm::degrees(std::atan2(at.x - centre.x, at.z - centre.z));
        SceneVariants::CreateDamage(aoe->caster, object, damage, DamageEffect(), degree, 0.05f, {DamageInfoTag::directDamage});
        if (playHurt) fighter->Play("Hurt");
        if (!hitEffect.empty()) fighter->PlaySightEffect(bindPoint, hitEffect, "", false);
        if (!enterPass) continue;
        // Inside the loop, so the area effect and the sound start once for each fighter hit, not
        // once per pass.
        if (!areaEffect.empty()) SceneVariants::CreateSightEffect(areaEffect, centre, 0.0f, "", false);
        if (!sound.empty()) BattleAudio::PlayEffect(sound);
    }
    // Depends on the list, not on hits: an area may be removed even if every fighter in it was
    // skipped. It comes after the loop because the loop still reads the caster from the area.
    if (enterPass && !fighters.empty() && ParamOr<bool>(p, 7, false)) SceneVariants::RemoveAoE(aoe, false);
}

// Parameter 4 may be missing or null, shared parameters that are passed on as they are, or a plain
// array that is wrapped first.
Params MotionParams(const Params& p) {
    if (!HasParam(p, 4) || (*p)[4].IsNull()) return EmptyParams();
    if (const Params* shared = (*p)[4].TryGet<Params>()) return *shared;
    return MakeParams(ParamAt<ObjectArray>(p, 4));
}

ParamMapRef AreaParams(const Params& p) {
    if (!HasParam(p, 5) || (*p)[5].IsNull()) return nullptr;
    if (const ParamMapRef* shared = (*p)[5].TryGet<ParamMapRef>()) return *shared;
    // A plain map is copied into a new shared one, whereas a map that is already shared is handed
    // on without copying its contents.
    return std::make_shared<ParamMap>(ParamAt<ParamMap>(p, 5));
}

} // namespace

void AoE::OnChaEnter(AoeState* aoe, const std::vector<ObjectRef>& entered) {
    // The test is needed here although DamagePass repeats it, because the model is read to form
    // the arguments.
    if (Alive(aoe)) DamagePass(aoe, aoe->model.onChaEnterParams, entered, false);
}

void AoE::DoDamageToEnterCha(AoeState* aoe, const std::vector<ObjectRef>& entered) {
    if (Alive(aoe)) DamagePass(aoe, aoe->model.onChaEnterParams, entered, true);
}

void AoE::DoDamageOnRemoved(AoeState* aoe) {
    // Uses the fighters in range at the moment of removal. The enter flag is off, so this pass
    // cannot ask for the removal again.
    if (Alive(aoe)) DamagePass(aoe, aoe->model.onRemovedParams, aoe->characterInRange, false);
}

void AoE::CreateAoeOnRemoved(AoeState* aoe) {
    if (!Alive(aoe)) return;
    const Params& p = aoe->model.onRemovedParams;
    const std::string id = TextAt(p, 0);
    const AoeModel* row = id.empty() ? nullptr : DesingerTables::AoE::data.Find(id);
    // An empty or unknown id ends the script without a new area. An unknown motion name is milder:
    // the area is created with an empty tween.
    if (!row) return;
    const AoeTween* motion = aoeTweenFunc().Find(TextAt(p, 3));
    const float degree = aoe->GetTransform().EulerAngles().y;
    // The new area takes over the caster, position and y angle of the old one; size and time
    // settings come from the parameters or their defaults.
    auto launcher = std::make_shared<AoeLauncher>(*row, aoe->caster, PositionOf(*aoe), ParamOr<float>(p, 1, 0.01f),
                                                  ParamOr<float>(p, 2, 0.0f), degree, motion ? *motion : AoeTween(),
                                                  MotionParams(p), AreaParams(p));
    SceneVariants::CreateAoE(launcher);
}

void AoE::RemoveBullet(AoeState* aoe, const std::vector<ObjectRef>& entered) {
    if (!Alive(aoe)) return;
    for (const ObjectRef& object : entered) {
        if (!object) continue;
        // Objects without a BulletState are passed over.
        if (Engine::Ref<BulletState> bullet = object->GetComponent<BulletState>()) SceneVariants::RemoveBullet(bullet.Get(), false);
    }
}

void AoE::CreateSightEffect(AoeState* aoe) {
    if (!Alive(aoe)) return;
    SceneVariants::CreateSightEffect(TextAt(aoe->model.onCreateParams, 0), PositionOf(*aoe), EulerZ(aoe->GetGameObject()), "",
                                     false);
}

void AoE::FollowCaster(AoeState* aoe) {
    if (!Alive(aoe) || !aoe->caster) return;
    // A caster without a ViewContainer leaves the area where it is, with its parent unchanged.
    if (Engine::Transform* view = aoe->caster->GetTransform().Find("ViewContainer")) aoe->GetTransform().SetParent(view, true);
}

void AoE::OnAoeTick(AoeState*) {}

std::shared_ptr<AoeMoveInfo> AoE::AroundCaster(AoeState* aoe, float t) {
    if (!Alive(aoe) || !aoe->caster) return nullptr;
    const float radius = ParamOr<float>(aoe->tweenParam, 0, 0.0f);
    const float speed = ParamOr<float>(aoe->tweenParam, 1, 0.0f);
    const float angle = glm::radians(speed * t);
    const glm::vec3 centre = aoe->caster->GetTransform().Position();
    const glm::vec3 here = PositionOf(*aoe);
    const glm::vec3 orbit(centre.x + radius * std::sin(angle), centre.y + radius * std::cos(angle), 0.0f);
    // The move is the difference from the present position to the orbit point, not the point
    // itself. With radius 2 and speed 90, t = 0 aims 2 above the caster and t = 1 aims 2 to its
    // right. The angle wraps at 360, so t = 5 gives 450 and then 90.
    return std::make_shared<AoeMoveInfo>(MoveType::fly, glm::vec3(orbit.x - here.x, orbit.y - here.y, 0.0f),
                                         std::fmod(speed * t, 360.0f));
}

} // namespace DesignerScripts
