#pragma once
#include <map>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Battle/Core/SceneObject.h"
#include "Engine/Core/Object.h"

namespace Config {
class LevelListConfig;
}

namespace Battle {

class ChaState;

// Destroys its object after a time of unpaused fixed steps.
struct UnitRemover {
    ObjectRef object;
    float duration = 1.0f;
};

// The battle scene's sight effects, hit pause and camera shake.
class GameManager : public Engine::Object {
public:
    GameManager();

    Config::LevelListConfig* levelListConfig = nullptr;
    std::map<std::string, ObjectRef> sightEffect;
    std::vector<std::string> toRemoveKey;
    std::vector<UnitRemover> removers;
    bool isShake = false;
    // The main camera; absent makes a shake do nothing.
    Engine::Ref<SceneObject> camera;

    ChaState* skillingCha() const { return _skillingCha.Get(); }
    void skillingCha(ChaState* value);

    SceneObject* CreateSightEffect(const std::string& effect, glm::vec3 pos, float degree, const std::string& key = "",
                                   bool loop = false);
    void RemoveSightEffect(const std::string& key);
    void HitPause(int frame);
    void CameraShake(float duration, float strength);
    void FixedUpdate();

private:
    void ShakeStep(glm::vec3 start, float duration, float strength);

    Engine::Ref<ChaState> _skillingCha;
    SceneObject _mainCamera{"Main Camera"};
};

} // namespace Battle
