#pragma once
#include <string>
#include <unordered_map>
#include <vector>
#include "Script/Battle/Core/ObjectRef.h"
#include <functional>
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Routine.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/MonsterAsset.h"

namespace Config {
class LevelListConfig;
class MonsterAsset;
struct SkillSturct;
}
namespace Data {
class EquipData;
}

namespace Battle {

class ChaState;

// The fighter registry: creates the level's fighters, keys them by name and keeps each body's
// auto-block in step with its hands.
class ActorManager : public Engine::Component {
public:
    using MonsterRef = Engine::Ref<Config::MonsterAsset>;

    Engine::Ref<Config::LevelListConfig> levelListConfig;
    std::vector<MonsterRef> monsters;
    std::vector<MonsterRef> roles;

    ChaState* mainActor() const { return _mainActor.Get(); }
    ChaState* mainEnemy() const { return _mainEnemy.Get(); }

    Engine::Ref<Engine::Transform> roleParent;
    Engine::Ref<Engine::Transform> monsterParent;

    // Scene creation: the level set-up, then the enemies' and the player's creations, none awaited.
    void Awake() override;
    void SetupLevel();
    // Creates and registers one fighter; the callback gets it (or none) once both templates have loaded.
    Engine::Task<ChaState*> CreateCharacter(MonsterRef slot, Engine::Transform* parent);
    Engine::Transform* GetActorParent(const Config::MonsterAsset& slot) const;
    void _CreateActor(MonsterRef slot);
    void _CreateMonster(MonsterRef slot);

    void LearnSkills(ChaState* cs, const std::vector<Config::SkillSturct>* skills);
    void LearnSkills(ChaState* cs);
    std::vector<std::shared_ptr<Data::EquipData>> GetEquips(ChaState* cs);
    void ApplyEquip(ChaState* cs, const std::vector<std::shared_ptr<Data::EquipData>>& equips);
    void ApplyEquip(ChaState* cs) { ApplyEquip(cs, GetEquips(cs)); }
    void AddBuffs(ChaState* cs, const std::vector<std::string>* buffs);
    void AddHud(ChaState* cs, const std::vector<std::string>* huds) { AddBuffs(cs, huds); }

    ChaState* GetActor(const std::string& name) const;
    std::vector<ChaState*> GetActors() const;
    std::vector<ObjectRef> GetActorObjs() const;
    // Visits GetActors() in order without collecting them.
    template <typename F> void ForEachActor(F&& visit) const {
        for (const auto& entry : _order)
            if (const ChaState* cs = entry.second.Get()) visit(*cs);
    }
    // The last registered fighter with one of the tags; nothing calls it.
    ChaState* GetActorByTags(const std::vector<std::string>& tags) const;
    void RemoveActor(const std::string& name);
    int GenerateId() { return ++_nextId; }
    // Registers a fighter under its object name, taking over an entry of the same name in place.
    void Register(ChaState* cs);
    void SetMainActor(ChaState* cs);
    void SetMainEnemy(ChaState* cs);

    void FixedUpdate() override;
    // Whether every fighter the level lists has been set up (or has given up), so the board is complete.
    bool AllCreated() const { return _settled >= _started; }
    // Counts one creation as done; called once per creation, whichever way it ends.
    void NoteCreated() { ++_settled; }

    static void DeclareFields(Engine::FieldList<ActorManager>& f) {
        f.Add("levelListConfig", &ActorManager::levelListConfig).Add("monsters", &ActorManager::monsters);
        f.Add("roles", &ActorManager::roles).Add("roleParent", &ActorManager::roleParent);
        f.Add("monsterParent", &ActorManager::monsterParent);
    }

    // The wall-clock delay before an enemy's AI starts.
    static constexpr float AiStartDelay = 1.4f;

private:
    // What sets one side's fighters apart while they are created.
    struct FighterKind {
        bool wearsEquipment;
        bool learnsDeck;  // the player's card deck, else the fighter's own skill list
        const char* sideTag;
        bool takesOnceBuffs;
        bool startsAi;
        Engine::Ref<ChaState> ActorManager::*mainBody;  // set to the side's body
    };
    static const FighterKind PlayerSide;
    static const FighterKind EnemySide;

    void StartCreation(MonsterRef slot, const FighterKind& kind);
    Engine::Routine CreateFighterRoutine(MonsterRef slot, FighterKind kind);
    void SyncAutoBlock(ChaState* body);

    Engine::Ref<ChaState> _mainActor;
    Engine::Ref<ChaState> _mainEnemy;
    // Registration order, with the same handles as _actors so listing them needs no lookups.
    std::vector<std::pair<std::string, Engine::Ref<ChaState>>> _order;
    std::unordered_map<std::string, Engine::Ref<ChaState>> _actors;
    int _nextId = 0;
    int _started = 0;
    int _settled = 0;
};

} // namespace Battle
