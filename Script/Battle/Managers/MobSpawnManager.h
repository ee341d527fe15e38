#pragma once
#include <vector>
#include "Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"

namespace Config {
class LevelListConfig;
class MonsterAsset;
}

namespace Battle {

// Design-time spawn data of the battle scene; nothing reads it while the battle runs.
class MobSpawnManager : public Engine::Component {
public:
    Config::LevelListConfig* levelListConfig = nullptr;
    std::vector<Engine::Ref<Config::MonsterAsset>> monsterAssets;
    std::vector<Engine::Ref<Config::MonsterAsset>> list复活;
    ObjectRef bossCharacter;
    ObjectRef mainActor() const { return bossCharacter; }
};

} // namespace Battle
