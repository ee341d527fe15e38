#pragma once
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Script/Battle/Core/Handles.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Battle/Records/ChaResource.h"
#include "Script/Battle/Records/Damage.h"
#include "Script/Battle/Records/DamageEffect.h"
#include "Script/Records/DamageInfoTag.h"
#include "Script/Battle/Timeline/TimelineModel.h"
#include "Engine/Core/Object.h"

class PopTextManager;

namespace Battle {

class ActorManager;
class AoeManager;
class BulletManager;
class DamageManager;
class GameManager;
class MobSpawnManager;
class TimelineManager;
struct BulletLauncher;

// The single static door through which everything reaches the battle.
class SceneVariants {
public:
    static Engine::Ref<GameManager> gameManager;
    static Engine::Ref<TimelineManager> timelineManager;
    static Engine::Ref<DamageManager> damageManager;
    static Engine::Ref<PopTextManager> popTextManager;
    // Cached with the other managers; nothing reads it.
    static Engine::Ref<MobSpawnManager> mobSpawnManager;
    static Engine::Ref<BulletManager> bulletManager;
    static Engine::Ref<ActorManager> actorManager;
    static Engine::Ref<AoeManager> aoeManager;

    // The scene's "GameManager" object, looked up again once the cached one is gone.
    static ObjectRef GameManagerGo();
    // Wires the managers of the current battle scene, empties the card queue and resets the time scale.
    static void Init();

    static bool IsPause() { return _isPause; }
    static void IsPause(bool value) { _isPause = value; }
    static void Pause(bool pause) { _isPause = pause; }
    static bool Is战斗中();
    static ChaState* MainActor();
    static ChaState* MainBoss();
    // The game manager's casting fighter, absent without a game manager; nothing calls it.
    static ChaState* SkillingCha();

    // Forwarders.
    static void CreateBullet(const BulletLauncher& bulletLauncher);
    static void RemoveBullet(BulletState* bullet, bool immediately = false);
    static void CreateAoE(const AoeLauncherRef& aoeLauncher);
    static void RemoveAoE(AoeState* aoe, bool immediately = false);
    static bool CreateTimeline(const TimelineModel& timelineModel, const ObjectRef& caster, const Engine::Any& source);
    static bool CreateTimeline(const TimelineObjRef& timeline);
    static void CreateTimelineForce(const TimelineModel& timelineModel, const ObjectRef& caster, const Engine::Any& source);
    static TimelineObjRef GetCasterTimeline(const ObjectRef& caster, const std::string& timeline);
    static bool RunCasterTimelineImmediate(const ObjectRef& caster, const std::string& id);
    static std::vector<TimelineObjRef> GetCasterTimelines(const ObjectRef& caster, const std::string& timeline);
    // Removes the caster's timelines of other ids; nothing calls it.
    static void RemoveTimelines(const ObjectRef& caster, const std::string& timeline);
    static void RemoveTimelines(const ObjectRef& caster);
    static void CreateDamage(const ObjectRef& attacker, const ObjectRef& target, Damage damage, DamageEffect damageEffect,
                             float damageDegree, float criticalRate, std::vector<DamageInfoTag> tags,
                             DamageInfoRef& damageInfo);
    static void CreateDamage(const ObjectRef& attacker, const ObjectRef& target, Damage damage, DamageEffect damageEffect,
                             float damageDegree, float criticalRate, std::vector<DamageInfoTag> tags);
    static Engine::GameObject* CreateSightEffect(const std::string& effect, glm::vec3 pos, float degree,
                                          const std::string& key = "", bool loop = false);
    // Destroys the effect under that key; nothing calls it.
    static void RemoveSightEffect(const std::string& key);
    static void CameraShake(float duration, float strength);
    static void HitPause(int frame);
    static void PopUpNumberOnCharacter(const ObjectRef& cha, int value, bool asHeal = false, bool asCritical = false);
    static void PopUpStringOnCharacter(const ObjectRef& cha, const std::string& text, glm::vec3 offset = glm::vec3(0.0f),
                                       int size = 30, float popHeight = 10.0f, float duration = 1.0f);
    static void PopupSkillNameOnCharacter(const ObjectRef& cha, const std::string& skill);
    // Takes effect once per battle: the first result stands.
    static void EndBattle(bool isWin);
    static ChaState* GetActor(const std::string& name);
    // Takes the fighter off the registry; nothing calls it.
    static void RemoveActor(const std::string& name);
    static std::vector<ChaState*> GetActors();
    static std::vector<ObjectRef> GetActorObjs();

    // Side pool.
    static bool EnoughRes(const ChaState* cs, const ChaResource& res);
    static void ModResource(const ChaState* cs, const ChaResource& res);

    static TimelineModel MergetSkill(const SkillObj& skill1, const SkillObj& skill2);

    // Fighter queries, by the name of a reference fighter, in registry order.
    static std::vector<ChaState*> GetEnemys(const std::string& name);
    static std::vector<ChaState*> GetAllys(const std::string& name);
    static std::vector<ChaState*> GetAllysIncludeDead(const std::string& name);
    static std::vector<ChaState*> GetEnemys(const std::string& name, int count);
    static ChaState* GetEnemy(const std::string& name, const std::string& tag = "");
    static ChaState* GetEnemyBody(const std::string& name) { return GetEnemy(name, "身躯"); }
    static std::vector<ChaState*> GetEnemyHands(const std::string& name);
    static ChaState* GenEnemyByBuff(const std::string& name, const std::string& buff);
    static ChaState* GetRandomEnemy(const std::string& name);
    static ChaState* GetAlly(const std::string& name, const std::string& tag = "");
    static ChaState* GetBody(const std::string& name) { return GetAlly(name, "身躯"); }
    static std::vector<ChaState*> GetHands(const std::string& name);
    // The side's limbs, dead ones included; nothing calls it.
    static std::vector<ChaState*> GetHandsIncludeDead(const std::string& name);
    // Whether every one of GetHandsIncludeDead(name) carries the buff (true when there are none);
    // asked every step, so the lists are not built.
    static bool EveryHandIncludeDeadHas(const std::string& name, const std::string& buffId);
    static ChaState* GetHand(const std::string& name, const std::string& tag = "");
    static ChaState* GetAnotherHand(const std::string& name);
    static ChaState* GetRandomAlly(const std::string& name);
    static ChaState* GetRandomAll();
    static ChaState* GetLowHpAlly(const std::string& name);
    static ChaState* GetLowPencentHpAlly(const std::string& name);

    // Whether this battle's result has been decided (a second result is ignored).
    static bool BattleEnded() { return _battleEnded; }

private:
    inline static bool _isPause = false;
    inline static bool _battleEnded = false;
    inline static ObjectRef _gameManagerGo;
};

} // namespace Battle
