#include "Battle/Managers/AoeManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"

ENGINE_REGISTER_TYPE_AS(Battle::AoeManager, "AoeManager")
ENGINE_REGISTER_TYPE_AS(Battle::AoeState, "AoeState")

namespace Battle {

AoeState* AoeManager::CreateAoE(const AoeLauncherRef& launcher) {
    if (!launcher) return nullptr;
    Engine::Ref<Engine::GameObject> carrier = Engine::Resources::Load<Engine::GameObject>("Prefabs/Aoe/AoeObj");
    if (!carrier) throw std::out_of_range("area-effect carrier template not found");
    const glm::vec3 at(launcher->position.x, launcher->position.y, 0.0f);
    ObjectRef object = Engine::Instantiate(*carrier, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    object->SetName(launcher->model.id);
    Engine::Ref<AoeState> aoe = object->GetComponent<AoeState>();
    if (!aoe) return nullptr;
    aoe->model = launcher->model;
    aoe->radius = launcher->radius;
    aoe->caster = launcher->caster;
    aoe->duration = launcher->duration;
    aoe->tween = launcher->tween;
    aoe->tweenParam = launcher->tweenParam;
    if (launcher->param) aoe->param = *launcher->param;
    aoe->id = GenerateId();
    aoeDict[aoe->id] = aoe;
    return aoe.Get();
}

void AoeManager::RemoveAoE(AoeState* aoe, bool immediately) {
    if (!aoe || !aoe->IsAlive()) return;
    aoe->duration = 0.0f;
    if (!immediately) return;
    if (aoe->model.onRemoved) aoe->model.onRemoved(aoe);
    aoeDict.erase(aoe->id);
    Engine::Destroy(&aoe->GetGameObject());
}

std::vector<AoeState*> AoeManager::GetAoes() const {
    std::vector<AoeState*> aoes;
    for (const auto& [id, aoe] : aoeDict)
        if (AoeState* live = aoe.Get()) aoes.push_back(live);
    return aoes;
}

} // namespace Battle
