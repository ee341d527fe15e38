/*
 * Builds area effects from a carrier prefab, keeps them in a map by id and advances them once per
 * fixed step. A step moves the effect, then either fills its occupant lists on the first pass or
 * compares them with a snapshot of fighters and bullets to raise leave and enter hooks, and
 * finally ages the effect and ends or ticks it. Since hooks may destroy the effect, the step tests
 * a Ref after a hook before touching the effect again.
 */
#include "Script/Battle/Managers/AoeManager.h"
#include <algorithm>
#include "Script/Battle/Bullet/BulletState.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Managers/BulletManager.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"
#include "Script/Core/Utils.h"

ENGINE_REGISTER_TYPE_AS(Battle::AoeManager, "AoeManager")

namespace Battle {

namespace {
// Works in the x/y plane, so a difference in z has no influence. Only the effect's own radius is
// passed, so a fighter's hit radius plays no part here, unlike in bullet hits.
bool InRange(const AoeState& aoe, const Engine::GameObject& other) {
    const glm::vec3 a = aoe.GetTransform().Position();
    const glm::vec3 b = other.GetTransform().Position();
    return GameUtility::Utils::InRange(a.x, a.y, b.x, b.y, aoe.radius);
}

bool Contains(const std::vector<ObjectRef>& list, const Engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const ObjectRef& entry) { return entry.Get() == object; });
}

// Drops gone entries silently and moves those now out of range to the returned leave list.
std::vector<ObjectRef> SplitLeavers(const AoeState& aoe, std::vector<ObjectRef>& inRange) {
    std::vector<ObjectRef> left;
    // The predicate also collects the leavers, which works because erase_if on a vector applies it
    // exactly once to each element.
    std::erase_if(inRange, [&](const ObjectRef& entry) {
        if (!entry) return true;
        if (InRange(aoe, *entry)) return false;
        left.push_back(entry);
        return true;
    });
    return left;
}

// Expects inRange to have been through SplitLeavers already. An object that left and was moved
// back inside by the leave hook is then no longer listed and counts as new again.
template <typename T>
std::vector<ObjectRef> Newcomers(const AoeState& aoe, const std::vector<Engine::Ref<T>>& candidates,
                                 const std::vector<ObjectRef>& inRange) {
    std::vector<ObjectRef> found;
    for (const Engine::Ref<T>& candidate : candidates) {
        if (!candidate) continue;
        const Engine::GameObject& object = candidate->GetGameObject();
        if (!Contains(inRange, &object) && InRange(aoe, object)) found.emplace_back(&candidate->GetGameObject());
    }
    return found;
}
} // namespace

// Failure has two forms: a missing prefab throws, while a null launcher or a prefab without
// AoeState gives null. The returned pointer does not own the effect and must not be kept beyond
// its life.
AoeState* AoeManager::CreateAoE(const AoeLauncherRef& launcher) {
    if (!launcher) return nullptr;
    Engine::Ref<Engine::GameObject> carrier = Engine::Resources::Load<Engine::GameObject>("Prefabs/Aoe/AoeObj");
    if (!carrier) throw std::out_of_range("area-effect carrier template not found");
    ObjectRef object =
        Engine::Instantiate(*carrier, launcher->position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    object->SetName(launcher->model.id);
    Engine::Ref<AoeState> aoe = object->GetComponent<AoeState>();
    if (!aoe) {
        Engine::Log::Error("area-effect carrier template has no AoeState");
        Engine::Destroy(object);
        return nullptr;
    }
    // Registration comes after set-up, so an effect whose initialisation throws never enters the
    // map and is never stepped.
    aoe->InitByAoeLauncher(*launcher);
    aoe->id = GenerateId();
    aoeDict[aoe->id] = aoe;
    return aoe.Get();
}

// The deferred form only zeroes duration: the next step still updates the occupants, then
// EndOrTick discards the effect without onRemoved. The immediate form runs that hook and discards
// at once.
void AoeManager::RemoveAoE(AoeState* aoe, bool immediately) {
    if (!aoe || !aoe->IsAlive()) return;
    aoe->duration = 0.0f;
    if (!immediately || aoe->_removing) return;
    // Set before the hook runs, so a hook that calls RemoveAoE on the same effect returns at the
    // check above instead of recursing.
    aoe->_removing = true;
    if (aoe->model.onRemoved) aoe->model.onRemoved(aoe);
    Discard(*aoe);
}

std::vector<AoeState*> AoeManager::GetAoes() const {
    std::vector<AoeState*> aoes;
    for (const auto& [id, aoe] : aoeDict)
        if (AoeState* live = aoe.Get()) aoes.push_back(live);
    return aoes;
}

void AoeManager::FixedUpdate() {
    if (SceneVariants::IsPause()) return;
    // Hooks can create or remove effects, and erasing from aoeDict during a walk over it could
    // invalidate the iterator. The copy avoids that, and effects created during this step wait for
    // the next one.
    std::vector<Engine::Ref<AoeState>> aoes;
    for (const auto& [id, aoe] : aoeDict)
        if (aoe) aoes.push_back(aoe);
    Snapshot snapshot;
    for (ChaState* cha : SceneVariants::GetActors()) snapshot.fighters.emplace_back(cha);
    // With no fighters present nothing is stepped, so the remaining duration of the effects does
    // not run down either.
    if (aoes.empty() || snapshot.fighters.empty()) return;
    if (SceneVariants::bulletManager)
        for (BulletState* bullet : SceneVariants::bulletManager->GetBullets()) snapshot.bullets.emplace_back(bullet);
    const float dt = Engine::Time::fixedDeltaTime();
    for (const Engine::Ref<AoeState>& aoe : aoes) {
        if (!aoe) continue;
        Engine::Guarded("AoeManager.StepAoe", [&] { StepAoe(*aoe, snapshot, dt); });
    }
}

// A hook may destroy the area effect at any point: its step stops there.
void AoeManager::StepAoe(AoeState& aoe, const Snapshot& snapshot, float dt) {
    // A plain reference cannot tell that its object was destroyed, whereas this Ref then tests
    // false.
    Engine::Ref<AoeState> self(&aoe);
    if (aoe.duration > 0.0f && aoe.tween) {
        // The tween is given the time run before this step; dt is added only after the move has
        // been applied.
        std::shared_ptr<AoeMoveInfo> move = aoe.tween(&aoe, aoe.tweenRunnedTime);
        if (!self) return;
        aoe.SetMoveAndRotate(move);
        aoe.tweenRunnedTime += dt;
    }
    // Occupants found on the first pass are listed without any enter hook, so onCreate sees filled
    // lists and is the place to react to them.
    if (aoe.justCreated) {
        aoe.justCreated = false;
        FillOnCreate(aoe, snapshot);
        if (aoe.model.onCreate) aoe.model.onCreate(&aoe);
        if (!self) return;
    } else {
        if (!TrackFighters(aoe, snapshot) || !TrackBullets(aoe, snapshot)) return;
    }
    aoe.duration -= dt;
    aoe.tickTime += dt;
    aoe.timeElapsed += dt;
    EndOrTick(aoe, dt);
}

void AoeManager::FillOnCreate(AoeState& aoe, const Snapshot& snapshot) {
    for (const Engine::Ref<ChaState>& fighter : snapshot.fighters)
        if (fighter && InRange(aoe, fighter->GetGameObject())) aoe.characterInRange.emplace_back(&fighter->GetGameObject());
    for (const Engine::Ref<BulletState>& bullet : snapshot.bullets)
        if (bullet && InRange(aoe, bullet->GetGameObject())) aoe.bulletInRange.emplace_back(&bullet->GetGameObject());
}

bool AoeManager::TrackFighters(AoeState& aoe, const Snapshot& snapshot) {
    Engine::Ref<AoeState> self(&aoe);
    const std::vector<ObjectRef> left = SplitLeavers(aoe, aoe.characterInRange);
    // Runs on every tracking step, with an empty list when nobody left, so the hook must accept
    // one. The enter hook below runs only when there are newcomers.
    if (aoe.model.onChaLeave) {
        aoe.model.onChaLeave(&aoe, left);
        if (!self) return false;
    }
    const std::vector<ObjectRef> entered = Newcomers(aoe, snapshot.fighters, aoe.characterInRange);
    if (!entered.empty() && aoe.model.onChaEnter) {
        aoe.model.onChaEnter(&aoe, entered);
        if (!self) return false;
    }
    // Dead fighters stay out of the list, so they are offered again next step.
    for (const ObjectRef& object : entered) {
        // The enter hook may have destroyed some of the newcomers, so each is tested again before
        // it is listed.
        if (!object) continue;
        const ChaState* cha = SceneVariants::GetActor(object->Name());
        if (cha && !cha->dead) aoe.characterInRange.push_back(object);
    }
    return true;
}

bool AoeManager::TrackBullets(AoeState& aoe, const Snapshot& snapshot) {
    Engine::Ref<AoeState> self(&aoe);
    const std::vector<ObjectRef> left = SplitLeavers(aoe, aoe.bulletInRange);
    // Both bullet hooks run on every tracking step, even with empty lists, which differs from the
    // fighters' enter hook.
    if (aoe.model.onBulletLeave) {
        aoe.model.onBulletLeave(&aoe, left);
        if (!self) return false;
    }
    const std::vector<ObjectRef> entered = Newcomers(aoe, snapshot.bullets, aoe.bulletInRange);
    if (aoe.model.onBulletEnter) {
        aoe.model.onBulletEnter(&aoe, entered);
        if (!self) return false;
    }
    for (const ObjectRef& object : entered)
        if (object) aoe.bulletInRange.push_back(object);
    return true;
}

void AoeManager::EndOrTick(AoeState& aoe, float dt) {
    // Ending is decided before ticking, so the step in which duration reaches zero never raises
    // onTick.
    if (aoe.duration <= 0.0f || aoe.HitObstacle()) {
        Discard(aoe);
        return;
    }
    // The threshold lies one dt below the model's interval. With an interval of 0.5 and a dt of
    // 0.125 it is 0.375, which the counter reaches on the third step after a reset. Time beyond
    // the threshold is dropped, and an interval of zero or less means no ticks.
    if (aoe.model.tickTime > 0.0f && aoe.model.onTick && aoe.tickTime >= aoe.model.tickTime - dt) {
        aoe.tickTime = 0.0f;
        aoe.model.onTick(&aoe);
    }
}

void AoeManager::Discard(AoeState& aoe) {
    auto it = aoeDict.find(aoe.id);
    // The pointer is compared as well as the id, so a different effect stored under that id is
    // left in place.
    if (it != aoeDict.end() && it->second.Get() == &aoe) aoeDict.erase(it);
    if (aoe.IsAlive()) Engine::Destroy(&aoe.GetGameObject());
}

} // namespace Battle
