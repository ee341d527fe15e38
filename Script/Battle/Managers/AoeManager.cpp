#include "Battle/Managers/AoeManager.h"
#include "Battle/BattleScene.h"

namespace Battle {

AoeState* AoeManager::CreateAoE(const AoeLauncherRef& launcher) {
    BattleScene* scene = BattleScene::Current();
    if (!scene || !launcher) return nullptr;
    AoeState* aoe = scene->Spawn<AoeState>(launcher->model.id);
    aoe->localPosition = glm::vec3(launcher->position.x, launcher->position.y, 0.0f);
    aoe->model = launcher->model;
    aoe->radius = launcher->radius;
    aoe->caster = launcher->caster;
    aoe->duration = launcher->duration;
    aoe->tween = launcher->tween;
    aoe->tweenParam = launcher->tweenParam;
    if (launcher->param) aoe->param = *launcher->param;
    aoe->id = GenerateId();
    aoeDict[aoe->id] = Engine::Ref<AoeState>(aoe);
    return aoe;
}

void AoeManager::RemoveAoE(AoeState* aoe, bool immediately) {
    if (!aoe || !aoe->IsAlive()) return;
    aoe->duration = 0.0f;
    if (!immediately) return;
    if (aoe->model.onRemoved) aoe->model.onRemoved(aoe);
    aoeDict.erase(aoe->id);
    aoe->Destroy();
}

std::vector<AoeState*> AoeManager::GetAoes() const {
    std::vector<AoeState*> aoes;
    for (const auto& [id, aoe] : aoeDict)
        if (AoeState* live = aoe.Get()) aoes.push_back(live);
    return aoes;
}

} // namespace Battle
