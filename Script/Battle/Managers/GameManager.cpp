/*
 * Sets up the level's background and environment, spawns visual effects, and runs hit pause and
 * camera shake. Awake initialises SceneVariants before Start reads the level. Effects with a key
 * stay in sightEffect until they are removed by that key or, once their object has gone, swept out
 * in FixedUpdate.
 */
#include "Script/Battle/Managers/GameManager.h"
#include <glm/gtc/quaternion.hpp>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/Timers.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Script/Core/GameState.h"
#include "Script/Data/LevelListConfig.h"

ENGINE_REGISTER_TYPE_AS(Battle::GameManager, "GameManager")

namespace Battle {

void GameManager::Awake() { SceneVariants::Init(); }

void GameManager::Start() {
    UpdateBg();
    UpdateEnv();
}

void GameManager::UpdateBg() {
    if (!levelListConfig || !bg) return;
    // When the level has no background sprite, the one already shown stays.
    if (Engine::Ref<Engine::Sprite> sprite = levelListConfig->GetBg(GameUtility::GameState::level)) bg->sprite = sprite;
}

void GameManager::UpdateEnv() {
    if (!levelListConfig) return;
    const std::string path = levelListConfig->GetEnvPath(GameUtility::GameState::level);
    if (!path.empty()) StartCoroutine(LoadEnvironment(path));
}

// The path is taken by value because the coroutine outlives UpdateEnv, whose local string would be
// gone after the first suspension.
Engine::Routine GameManager::LoadEnvironment(std::string path) {
    auto load = Engine::Resources::LoadAsync<Engine::GameObject>("Prefabs/environment/" + path);
    co_await load;
    Engine::Ref<Engine::GameObject> environment = load->Asset<Engine::GameObject>();
    if (environment) Engine::Instantiate(*environment, envRoot ? envRoot.Get() : &GetTransform());
}

Engine::GameObject* GameManager::CreateSightEffect(const std::string& effect, glm::vec3 pos, float degree,
                                                   const std::string& key, bool loop) {
    if (effect.empty()) return nullptr;
    // A key stays taken until RemoveSightEffect or the sweep in FixedUpdate erases it, even if its
    // object has already gone.
    if (!key.empty() && sightEffect.count(key)) return nullptr;
    Engine::Ref<Engine::GameObject> look = Engine::Resources::Load<Engine::GameObject>("Prefabs/" + effect);
    if (!look) return nullptr;
    Engine::Transform* parent = root ? &root->GetTransform() : &GetTransform();
    ObjectRef instance = Engine::Instantiate(*look, pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    SetEulerZ(*instance, degree);
    Engine::Ref<SightEffect> sight = instance->GetComponent<SightEffect>();
    if (!sight) {
        Engine::Destroy(instance.Get());
        return nullptr;
    }
    // Only effects that do not loop get a remover. A looping one has to be ended through its key
    // or the returned object.
    if (!loop) instance->AddComponent<UnitRemover>()->duration = sight->duration;
    if (!key.empty()) sightEffect[key] = instance;
    return instance.Get();
}

void GameManager::RemoveSightEffect(const std::string& key) {
    auto it = sightEffect.find(key);
    if (it == sightEffect.end()) return;
    if (Engine::GameObject* object = it->second.Get()) Engine::Destroy(object);
    sightEffect.erase(it);
}

void GameManager::HitPause(int frame) {
    Engine::Time::SetTimeScale(0.0f);
    // Frames are turned into seconds: 6 frames at a frame rate of 60 wait 0.1. Time then resumes
    // at scale 1, whatever it was before.
    const float wait = static_cast<float>(frame) / static_cast<float>(GameUtility::GameState::frameRate);
    Timers::After(nullptr, wait, true, [] { Engine::Time::SetTimeScale(1.0f); });
}

void GameManager::CameraShake(float duration, float strength) {
    // A shake requested during another is ignored; it neither extends nor strengthens the running
    // one.
    if (isShake || !camera) return;
    isShake = true;
    ShakeStep(camera->GetTransform().LocalPosition(), duration, strength);
}

void GameManager::ShakeStep(glm::vec3 start, float duration, float strength) {
    if (!camera) {
        isShake = false;
        return;
    }
    if (duration <= 0.0f) {
        camera->GetTransform().SetLocalPosition(start);
        isShake = false;
        return;
    }
    camera->GetTransform().SetLocalPosition(start + Engine::Random::Global().InsideUnitSphere() * strength);
    GameManager* self = this;
    // Runs down by the scaled frame time, so a hit pause holds it.
    Timers::NextFrame(this, [self, start, duration, strength] {
        self->ShakeStep(start, duration - Engine::Time::deltaTime(), strength);
    });
}

void GameManager::FixedUpdate() {
    if (SceneVariants::IsPause()) return;
    // Gone keys are collected first because erasing inside a range-based loop would invalidate its
    // iterator.
    for (auto& [key, object] : sightEffect)
        if (!object) toRemoveKey.push_back(key);
    for (const auto& key : toRemoveKey) sightEffect.erase(key);
    toRemoveKey.clear();
}

} // namespace Battle
