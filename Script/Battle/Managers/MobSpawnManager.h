#pragma once
#include <vector>
#include "Battle/Core/SceneObject.h"
#include "Engine/Core/Object.h"

namespace Config {
class LevelListConfig;
class MonsterAsset;
}

namespace Battle {

// Design-time spawn data of the battle scene; nothing reads it while the battle runs.
class MobSpawnManager : public Engine::Object {
public:
    Config::LevelListConfig* levelListConfig = nullptr;
    std::vector<Engine::Ref<Config::MonsterAsset>> monsterAssets;
    std::vector<Engine::Ref<Config::MonsterAsset>> list复活;
    ObjectRef bossCharacter;
    ObjectRef mainActor() const { return bossCharacter; }
};

} // namespace Battle
