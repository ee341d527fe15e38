#include "Battle/Managers/BulletManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"

ENGINE_REGISTER_TYPE_AS(Battle::BulletManager, "BulletManager")
ENGINE_REGISTER_TYPE_AS(Battle::BulletState, "BulletState")

namespace Battle {

BulletState* BulletManager::CreateBullet(const BulletLauncher& launcher) {
    Engine::Ref<Engine::GameObject> carrier = Engine::Resources::Load<Engine::GameObject>("Prefabs/Bullet/BulletObj");
    if (!carrier) throw std::out_of_range("bullet carrier template not found");
    const glm::vec3 at(launcher.firePosition.x, launcher.firePosition.y, 0.0f);
    ObjectRef object = Engine::Instantiate(*carrier, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    object->SetName(launcher.model.id);
    SetEulerZ(*object, launcher.fireDegree);
    Engine::Ref<BulletState> bullet = object->GetComponent<BulletState>();
    if (!bullet) return nullptr;
    bullet->model = launcher.model;
    bullet->caster = launcher.caster;
    bullet->fireDegree = launcher.fireDegree;
    bullet->speed = launcher.speed;
    bullet->duration = launcher.duration;
    bullet->tween = launcher.tween;
    bullet->useFireDegreeForever = launcher.useFireDegreeForever;
    bullet->canHitAfterCreated = launcher.canHitAfterCreated;
    bullet->hp = launcher.model.hitTimes;
    bullet->moveType = launcher.model.moveType;
    bullet->smoothMove = !launcher.model.removeOnObstacle;
    if (launcher.param) bullet->param = *launcher.param;
    bullet->id = GenerateId();
    bulletDict[bullet->id] = bullet;
    return bullet.Get();
}

void BulletManager::RemoveBullet(BulletState* bullet, bool immediately) {
    if (!bullet || !bullet->IsAlive()) return;
    bullet->duration = 0.0f;
    if (!immediately) return;
    if (bullet->model.onRemoved) bullet->model.onRemoved(bullet);
    bulletDict.erase(bullet->id);
    Engine::Destroy(&bullet->GetGameObject());
}

std::vector<BulletState*> BulletManager::GetBullets() const {
    std::vector<BulletState*> bullets;
    for (const auto& [id, bullet] : bulletDict)
        if (BulletState* live = bullet.Get()) bullets.push_back(live);
    return bullets;
}

} // namespace Battle
