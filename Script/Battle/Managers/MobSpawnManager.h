/*
 * Holds references to a level list, monster assets and a boss object, and registers them by name
 * for reflection; it has no behaviour of its own.
 */
#pragma once
#include <vector>
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/MonsterAsset.h"

namespace Config {
class LevelListConfig;
class MonsterAsset;
}

namespace Battle {

// Design-time spawn data of the battle scene; nothing reads it while the battle runs.
class MobSpawnManager : public Engine::Component {
public:
    Engine::Ref<Config::LevelListConfig> levelListConfig;
    std::vector<Engine::Ref<Config::MonsterAsset>> monsterAssets;
    std::vector<Engine::Ref<Config::MonsterAsset>> list复活;
    ObjectRef bossCharacter;
    // Not separate data: this is the boss reference, empty while that is unset.
    ObjectRef mainActor() const { return bossCharacter; }

    // The strings are the registered names, so renaming a member does not rename its field.
    static void DeclareFields(Engine::FieldList<MobSpawnManager>& f) {
        f.Add("levelListConfig", &MobSpawnManager::levelListConfig).Add("monsterAssets", &MobSpawnManager::monsterAssets);
        f.Add("list复活", &MobSpawnManager::list复活).Add("bossCharacter", &MobSpawnManager::bossCharacter);
    }
};

} // namespace Battle
