#include "Battle/Managers/BulletManager.h"
#include "Battle/BattleScene.h"

namespace Battle {

BulletState* BulletManager::CreateBullet(const BulletLauncher& launcher) {
    BattleScene* scene = BattleScene::Current();
    if (!scene) return nullptr;
    BulletState* bullet = scene->Spawn<BulletState>(launcher.model.id);
    bullet->localPosition = glm::vec3(launcher.firePosition.x, launcher.firePosition.y, 0.0f);
    bullet->SetEulerZ(launcher.fireDegree);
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
    bulletDict[bullet->id] = Engine::Ref<BulletState>(bullet);
    return bullet;
}

void BulletManager::RemoveBullet(BulletState* bullet, bool immediately) {
    if (!bullet || !bullet->IsAlive()) return;
    bullet->duration = 0.0f;
    if (!immediately) return;
    if (bullet->model.onRemoved) bullet->model.onRemoved(bullet);
    bulletDict.erase(bullet->id);
    bullet->Destroy();
}

std::vector<BulletState*> BulletManager::GetBullets() const {
    std::vector<BulletState*> bullets;
    for (const auto& [id, bullet] : bulletDict)
        if (BulletState* live = bullet.Get()) bullets.push_back(live);
    return bullets;
}

} // namespace Battle
