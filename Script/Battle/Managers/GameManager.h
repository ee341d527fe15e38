/*
 * Declares the component behind the battle scene's visuals. Its scene references are registered by
 * name for reflection, while the effect map, the shake flag and the skilling fighter are state
 * that changes during the battle.
 */
#pragma once
#include <map>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Script/Data/LevelListConfig.h"

namespace Config {
class LevelListConfig;
}
namespace Engine {
class SpriteRenderer;
}

namespace Battle {

class ChaState;

// The battle scene's sight effects, hit pause and camera shake; its creation wires the battle facade.
class GameManager : public Engine::Component {
public:
    Engine::Ref<Config::LevelListConfig> levelListConfig;
    ObjectRef root;  // parent of every sight effect; this object when unset
    Engine::Ref<Engine::SpriteRenderer> bg;
    Engine::Ref<Engine::Transform> envRoot;
    // Holds only effects created with a key. An entry may outlive its object until the next
    // unpaused FixedUpdate.
    std::map<std::string, ObjectRef> sightEffect;
    // Scratch list of the sweep in FixedUpdate, emptied again before that returns.
    std::vector<std::string> toRemoveKey;
    // True from an accepted CameraShake until ShakeStep restores the camera or finds it gone.
    bool isShake = false;
    // The main camera; absent makes a shake do nothing.
    ObjectRef camera;

    // Null when no fighter is set or the one set has been destroyed.
    ChaState* skillingCha() const { return _skillingCha.Get(); }
    void skillingCha(ChaState* value) { _skillingCha = Engine::Ref<ChaState>(value); }

    // Returns null when nothing was created, which includes a key already in use. Without a key
    // the effect is not tracked here.
    Engine::GameObject* CreateSightEffect(const std::string& effect, glm::vec3 pos, float degree,
                                          const std::string& key = "", bool loop = false);
    void RemoveSightEffect(const std::string& key);
    void HitPause(int frame);
    void CameraShake(float duration, float strength);

    void UpdateBg();
    void UpdateEnv();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void DeclareFields(Engine::FieldList<GameManager>& f) {
        f.Add("levelListConfig", &GameManager::levelListConfig).Add("root", &GameManager::root).Add("bg", &GameManager::bg);
        f.Add("envRoot", &GameManager::envRoot).Add("camera", &GameManager::camera);
    }

private:
    Engine::Routine LoadEnvironment(std::string path);
    void ShakeStep(glm::vec3 start, float duration, float strength);

    Engine::Ref<ChaState> _skillingCha;
};

} // namespace Battle
