/*
 * Spawns bullets from a carrier prefab, registers them by id and steps them against the current
 * actors. A step runs the creation hook if it is due, ages the hit records, asks the tween for a
 * force and tests the fighters in turn, each hit costing one hp. The bullet ends when its hp is
 * spent, its duration runs out or it meets an obstacle. AoeManager takes its bullet snapshot from
 * the same registry.
 */
#include "Script/Battle/Managers/BulletManager.h"
#include <algorithm>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"

ENGINE_REGISTER_TYPE_AS(Battle::BulletManager, "BulletManager")

namespace Battle {

namespace {
// Gives -1 when the caster is gone or has no actor. Every fighter whose side is not -1 then counts
// as a foe.
int SideOf(const ObjectRef& caster) {
    const ChaState* cha = caster ? SceneVariants::GetActor(caster->Name()) : nullptr;
    return cha ? cha->side : -1;
}

float PlanarDistanceSquared(glm::vec3 a, glm::vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

// A missing prefab throws, while a prefab without BulletState, or a bullet destroyed during
// set-up, gives null, so callers must allow for both.
BulletState* BulletManager::CreateBullet(const BulletLauncher& launcher) {
    Engine::Ref<Engine::GameObject> carrier = Engine::Resources::Load<Engine::GameObject>("Prefabs/Bullet/BulletObj");
    if (!carrier) throw std::out_of_range("bullet carrier template not found");
    const glm::vec3 at(launcher.firePosition.x, launcher.firePosition.y, launcher.firePosition.z);
    ObjectRef object = Engine::Instantiate(*carrier, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    object->SetName(launcher.model.id);
    SetEulerZ(*object, launcher.fireDegree);
    Engine::Ref<BulletState> bullet = object->GetComponent<BulletState>();
    if (!bullet) {
        Engine::Log::Error("bullet carrier template has no BulletState");
        Engine::Destroy(object);
        return nullptr;
    }
    // Set-up may destroy the bullet, so the Ref is tested again before an id is given and the
    // bullet is registered.
    bullet->InitByBulletLauncher(launcher, SceneVariants::GetActorObjs());
    if (!bullet) return nullptr;
    bullet->id = GenerateId();
    bulletDict[bullet->id] = bullet;
    return bullet.Get();
}

// The deferred form leaves the bullet one more step, in which it can still hit, before its zero
// duration ends it. Expiry and obstacles use the immediate form and so run onRemoved; a bullet
// spent by its last hit goes straight to Discard.
void BulletManager::RemoveBullet(BulletState* bullet, bool immediately) {
    if (!bullet || !bullet->IsAlive()) return;
    bullet->duration = 0.0f;
    if (!immediately || bullet->_removing) return;
    bullet->_removing = true;
    if (bullet->model.onRemoved) bullet->model.onRemoved(bullet);
    Discard(*bullet);
}

std::vector<BulletState*> BulletManager::GetBullets() const {
    std::vector<BulletState*> bullets;
    for (const auto& [id, bullet] : bulletDict)
        if (BulletState* live = bullet.Get()) bullets.push_back(live);
    return bullets;
}

bool BulletManager::CheckCircelHit(glm::vec3 actorPos, float actorRadius, glm::vec3 bulletPos, float bulletRadius) {
    // Squares are compared to avoid a square root, and touching counts as a hit: radii 0.5 and
    // 0.25 give a reach of 0.75, so a squared distance of 0.5625 still hits.
    const float reach = actorRadius + bulletRadius;
    return PlanarDistanceSquared(actorPos, bulletPos) <= reach * reach;
}

void BulletManager::FixedUpdate() {
    if (SceneVariants::IsPause()) return;
    // The step works on copies because hooks can add or remove bullets and fighters while the
    // loops run.
    std::vector<Engine::Ref<BulletState>> bullets;
    for (const auto& [id, bullet] : bulletDict)
        if (bullet) bullets.push_back(bullet);
    std::vector<Engine::Ref<ChaState>> fighters;
    for (ChaState* cha : SceneVariants::GetActors()) fighters.emplace_back(cha);
    if (bullets.empty() || fighters.empty()) return;
    const float dt = Engine::Time::fixedDeltaTime();
    for (const Engine::Ref<BulletState>& bullet : bullets) {
        if (!bullet || bullet->hp <= 0) continue;
        Engine::Guarded("BulletManager.StepBullet", [&] { StepBullet(*bullet, fighters, dt); });
    }
}

// A hook may destroy the bullet at any point: its step stops there.
void BulletManager::StepBullet(BulletState& bullet, const std::vector<Engine::Ref<ChaState>>& fighters, float dt) {
    Engine::Ref<BulletState> self(&bullet);
    // timeElapsed grows only at the end of a step, so a value of zero marks a bullet that has not
    // completed one yet.
    if (bullet.timeElapsed <= 0.0f && bullet.model.onCreate) {
        bullet.model.onCreate(&bullet);
        if (!self) return;
    }
    // Ageing comes before the hit tests, so a record that runs out in this step is already gone
    // when CanHit is asked.
    AgeHitRecords(bullet, dt);
    const glm::vec3 force =
        bullet.tween ? bullet.tween(bullet.timeElapsed, &bullet, bullet.followingTarget) : glm::vec3(0.0f, 1.0f, 0.0f);
    if (!self) return;
    bullet.SetMoveForce(force);
    // The delay uses up whole steps: with 0.25 left and a dt of 0.125, two steps only count down
    // and the third is the first to test for hits.
    if (bullet.canHitAfterCreated > 0.0f) {
        bullet.canHitAfterCreated -= dt;
    } else {
        // Resolved once before the loop, so a hit hook that destroys the caster does not change
        // who counts as a foe for the rest of the step.
        const int casterSide = SideOf(bullet.caster);
        for (const Engine::Ref<ChaState>& fighter : fighters) {
            if (!fighter || !IsHitBy(bullet, *fighter, casterSide)) continue;
            if (HitFighter(bullet, *fighter) || !self) return;
        }
    }
    bullet.duration -= dt;
    bullet.timeElapsed += dt;
    if (bullet.duration <= 0.0f || bullet.HitObstacle()) RemoveBullet(&bullet, true);
}

bool BulletManager::IsHitBy(const BulletState& bullet, const ChaState& fighter, int casterSide) const {
    if (!bullet.CanHit(&fighter) || fighter.dead || fighter.immuneTime() > 0.0f) return false;
    const bool ally = fighter.side == casterSide;
    if (ally ? !bullet.model.hitAlly : !bullet.model.hitFoe) return false;
    const float hitRadius = fighter.property().hitRadius;
    // A fighter with no positive hit radius cannot be hit at all, even when the bullet's own
    // radius would cover its position.
    if (hitRadius <= 0.0f) return false;
    return CheckCircelHit(fighter.GetTransform().Position(), hitRadius, bullet.GetTransform().Position(),
                          bullet.model.radius);
}

bool BulletManager::HitFighter(BulletState& bullet, ChaState& fighter) {
    Engine::Ref<BulletState> self(&bullet);
    // Taken before the hook, which may destroy the fighter; the record below then uses this
    // reference and not the fighter itself.
    ObjectRef target = fighter.Self();
    // A bullet with hp 2 can hit two fighters in one step: the first hit leaves 1 and adds a
    // record, the second leaves 0 and discards it.
    bullet.hp -= 1;
    if (bullet.model.onHit) bullet.model.onHit(&bullet, &fighter);
    if (!self) return true;
    if (bullet.hp < 1) {
        Discard(bullet);
        return true;
    }
    bullet.AddHitRecord(target);
    return false;
}

void BulletManager::AgeHitRecords(BulletState& bullet, float dt) {
    for (BulletHitRecord& record : bullet.hitRecords) record.timeToCanHit -= dt;
    std::erase_if(bullet.hitRecords,
                  [](const BulletHitRecord& record) { return record.timeToCanHit <= 0.0f || !record.target; });
}

void BulletManager::Discard(BulletState& bullet) {
    auto it = bulletDict.find(bullet.id);
    // Map entry and object are checked separately, so a bullet already gone from the map is still
    // destroyed.
    if (it != bulletDict.end() && it->second.Get() == &bullet) bulletDict.erase(it);
    if (bullet.IsAlive()) Engine::Destroy(&bullet.GetGameObject());
}

} // namespace Battle
