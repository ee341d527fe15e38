#include "Battle/Managers/GameManager.h"
#include "Battle/BattleScene.h"
#include "Battle/ChaState.h"
#include "Battle/Core/BattleRandom.h"
#include "Battle/SceneVariants.h"
#include "Battle/Unit/EffectObject.h"
#include "Script/Core/GameState.h"

namespace Battle {

GameManager::GameManager() { camera = Engine::Ref<SceneObject>(&_mainCamera); }

void GameManager::skillingCha(ChaState* value) { _skillingCha = Engine::Ref<ChaState>(value); }

SceneObject* GameManager::CreateSightEffect(const std::string& effect, glm::vec3 pos, float degree,
                                            const std::string& key, bool loop) {
    if (effect.empty()) return nullptr;
    if (!key.empty() && sightEffect.count(key)) return nullptr;
    const std::string path = "Prefabs/" + effect;
    const EffectTemplate* look = EffectTemplates::Find(path);
    BattleScene* scene = BattleScene::Current();
    if (!look || !scene) return nullptr;
    EffectObject* instance = scene->Spawn<EffectObject>(path, *look);
    instance->localPosition = pos;
    instance->SetEulerZ(degree);
    if (!look->hasSightEffect) {
        instance->Destroy();
        return nullptr;
    }
    if (!loop) removers.push_back(UnitRemover{ObjectRef(instance), look->sightDuration});
    if (!key.empty()) sightEffect[key] = ObjectRef(instance);
    return instance;
}

void GameManager::RemoveSightEffect(const std::string& key) {
    auto it = sightEffect.find(key);
    if (it == sightEffect.end()) return;
    if (SceneObject* object = it->second.Get()) object->Destroy();
    sightEffect.erase(it);
}

void GameManager::HitPause(int frame) {
    BattleScene* scene = BattleScene::Current();
    if (!scene) return;
    scene->timeScale = 0.0f;
    const float wait = static_cast<float>(frame) / static_cast<float>(GameUtility::GameState::frameRate);
    scene->clock.After(wait, [scene] { scene->timeScale = 1.0f; }, nullptr, true, "HitPause");
}

void GameManager::CameraShake(float duration, float strength) {
    if (isShake || !camera) return;
    isShake = true;
    ShakeStep(camera->localPosition, duration, strength);
}

void GameManager::ShakeStep(glm::vec3 start, float duration, float strength) {
    BattleScene* scene = BattleScene::Current();
    if (!camera || !scene) {
        isShake = false;
        return;
    }
    if (duration <= 0.0f) {
        camera->localPosition = start;
        isShake = false;
        return;
    }
    camera->localPosition = start + BattleRandom::InsideUnitSphere() * strength;
    // The shake runs down by the scaled frame time, so a hit pause holds it.
    const float left = duration - scene->clock.LastScaledDelta();
    Engine::Ref<GameManager> self(this);
    scene->clock.NextFrame([self, start, left, strength] {
        if (self) self->ShakeStep(start, left, strength);
    }, nullptr, "CameraShake");
}

void GameManager::FixedUpdate() {
    if (SceneVariants::IsPause()) return;
    for (auto& [key, object] : sightEffect)
        if (!object) toRemoveKey.push_back(key);
    for (const auto& key : toRemoveKey) sightEffect.erase(key);
    toRemoveKey.clear();
    for (auto& remover : removers) {
        remover.duration -= BattleScene::FixedDeltaTime;
        if (remover.duration <= 0.0f && remover.object) remover.object->Destroy();
    }
    std::erase_if(removers, [](const UnitRemover& remover) { return !remover.object; });
}

} // namespace Battle
