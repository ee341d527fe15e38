/*
 * Holds the battle scene's managers in static references, passes calls on to them and picks
 * fighters by side, tag, buff or health. Init fills the references and has to run first in each
 * battle scene: the calls for bullets, timelines, damage, popups and camera use their manager
 * without a check, while the fighter and AoE calls test theirs and otherwise return null, an empty
 * list or do nothing. Most fighter queries resolve a name through GetActor and then filter the
 * list from GetActors. Those that return a single fighter give null when there is no candidate, so
 * callers have to test the pointer.
 */
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/SceneVariants.h"
#include <algorithm>
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Script/Core/GameState.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Managers/ActorManager.h"
#include "Script/Battle/Managers/AoeManager.h"
#include "Script/Battle/Managers/BulletManager.h"
#include "Script/Battle/Managers/DamageManager.h"
#include "Script/Battle/Managers/GameManager.h"
#include "Script/Battle/Managers/MobSpawnManager.h"
#include "Script/Battle/Managers/TimelineManager.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/SkillAsset.h"
#include "Script/UI/Battle/EndPanel.h"
#include "Script/UI/Hand/HandCardList.h"
#include "Script/UI/Battle/PopTextManager.h"

namespace Battle {

Engine::Ref<GameManager> SceneVariants::gameManager;
Engine::Ref<TimelineManager> SceneVariants::timelineManager;
Engine::Ref<DamageManager> SceneVariants::damageManager;
Engine::Ref<PopTextManager> SceneVariants::popTextManager;
Engine::Ref<MobSpawnManager> SceneVariants::mobSpawnManager;
Engine::Ref<BulletManager> SceneVariants::bulletManager;
Engine::Ref<ActorManager> SceneVariants::actorManager;
Engine::Ref<AoeManager> SceneVariants::aoeManager;

namespace {
// An empty list returns before a number is drawn, so it does not move the shared random sequence
// on.
ChaState* Pick(const std::vector<ChaState*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(GameUtility::GameState::random().Next(static_cast<int>(list.size())))];
}

template <typename Predicate>
std::vector<ChaState*> Filter(const std::vector<ChaState*>& list, Predicate keep) {
    std::vector<ChaState*> kept;
    for (ChaState* cs : list)
        if (keep(cs)) kept.push_back(cs);
    return kept;
}
} // namespace

namespace {
// A missing scene object gives an empty reference, so Init gets through even when the object it
// looks for is not in the scene.
template <typename T>
Engine::Ref<T> On(const ObjectRef& object) {
    return object ? object->GetComponent<T>() : Engine::Ref<T>();
}
} // namespace

ObjectRef SceneVariants::GameManagerGo() {
    if (!_gameManagerGo) _gameManagerGo = Engine::GameObject::Find("GameManager");
    return _gameManagerGo;
}

void SceneVariants::Init() {
    // Clearing the cache forces a fresh lookup by name. Otherwise a manager object kept from the
    // previous scene could be used again.
    _gameManagerGo = nullptr;
    const ObjectRef managers = GameManagerGo();
    gameManager = On<GameManager>(managers);
    timelineManager = On<TimelineManager>(managers);
    damageManager = On<DamageManager>(managers);
    mobSpawnManager = On<MobSpawnManager>(managers);
    bulletManager = On<BulletManager>(managers);
    actorManager = On<ActorManager>(managers);
    aoeManager = On<AoeManager>(managers);
    // The popup manager sits on the Canvas object, not beside the other managers.
    popTextManager = On<PopTextManager>(Engine::GameObject::Find("Canvas"));
    HandCardList::cardQueue.clear();
    Engine::Time::SetTimeScale(1.0f);
    // The flag is static and outlives the scene. Left true, it would make EndBattle return at once
    // in the next battle.
    _battleEnded = false;
}

// False as soon as either main fighter is missing or dead, or there is no actor manager.
// TimelineManager::FixedUpdate asks this at the start of a step, so timelines stand still from the
// next step on.
bool SceneVariants::Is战斗中() {
    if (!actorManager) return false;
    ChaState* actor = actorManager->mainActor();
    ChaState* enemy = actorManager->mainEnemy();
    return actor && enemy && !actor->dead && !enemy->dead;
}

ChaState* SceneVariants::MainActor() { return actorManager ? actorManager->mainActor() : nullptr; }
ChaState* SceneVariants::MainBoss() { return actorManager ? actorManager->mainEnemy() : nullptr; }
ChaState* SceneVariants::SkillingCha() { return gameManager ? gameManager->skillingCha() : nullptr; }

void SceneVariants::CreateBullet(const BulletLauncher& bulletLauncher) { bulletManager->CreateBullet(bulletLauncher); }
void SceneVariants::RemoveBullet(BulletState* bullet, bool immediately) { bulletManager->RemoveBullet(bullet, immediately); }
void SceneVariants::CreateAoE(const AoeLauncherRef& aoeLauncher) {
    if (aoeManager) aoeManager->CreateAoE(aoeLauncher);
}
void SceneVariants::RemoveAoE(AoeState* aoe, bool immediately) {
    if (aoeManager) aoeManager->RemoveAoE(aoe, immediately);
}

// False means the caster was already running a timeline and nothing was added; CreateTimelineForce
// is the way past that.
bool SceneVariants::CreateTimeline(const TimelineModel& timelineModel, const ObjectRef& caster, const Engine::Any& source) {
    return timelineManager->AddTimeline(timelineModel, caster, source);
}
bool SceneVariants::CreateTimeline(const TimelineObjRef& timeline) { return timelineManager->AddTimeline(timeline); }
void SceneVariants::CreateTimelineForce(const TimelineModel& timelineModel, const ObjectRef& caster, const Engine::Any& source) {
    timelineManager->AddTimelineForce(timelineModel, caster, source);
}
TimelineObjRef SceneVariants::GetCasterTimeline(const ObjectRef& caster, const std::string& timeline) {
    return timelineManager->GetCasterTimeline(caster, timeline);
}
bool SceneVariants::RunCasterTimelineImmediate(const ObjectRef& caster, const std::string& id) {
    return timelineManager->RunCasterTimelineImmediate(caster, id);
}
std::vector<TimelineObjRef> SceneVariants::GetCasterTimelines(const ObjectRef& caster, const std::string& timeline) {
    return timelineManager->GetCasterTimelines(caster, timeline);
}
void SceneVariants::RemoveTimelines(const ObjectRef& caster, const std::string& timeline) {
    timelineManager->RemoveTimelines(caster, timeline);
}
void SceneVariants::RemoveTimelines(const ObjectRef& caster) { timelineManager->RemoveTimelines(caster); }

void SceneVariants::CreateDamage(const ObjectRef& attacker, const ObjectRef& target, Damage damage, DamageEffect damageEffect,
                                 float damageDegree, float criticalRate, std::vector<DamageInfoTag> tags,
                                 DamageInfoRef& damageInfo) {
    // The caller gets the record that DoDamage returns; the other overload drops it.
    damageInfo = damageManager->DoDamage(attacker, target, damage, std::move(damageEffect), damageDegree, criticalRate,
                                         std::move(tags));
}
void SceneVariants::CreateDamage(const ObjectRef& attacker, const ObjectRef& target, Damage damage, DamageEffect damageEffect,
                                 float damageDegree, float criticalRate, std::vector<DamageInfoTag> tags) {
    damageManager->DoDamage(attacker, target, damage, std::move(damageEffect), damageDegree, criticalRate, std::move(tags));
}

Engine::GameObject* SceneVariants::CreateSightEffect(const std::string& effect, glm::vec3 pos, float degree, const std::string& key,
                                              bool loop) {
    return gameManager->CreateSightEffect(effect, pos, degree, key, loop);
}
void SceneVariants::RemoveSightEffect(const std::string& key) { gameManager->RemoveSightEffect(key); }
void SceneVariants::CameraShake(float duration, float strength) { gameManager->CameraShake(duration, strength); }
void SceneVariants::HitPause(int frame) { gameManager->HitPause(frame); }

void SceneVariants::PopUpNumberOnCharacter(const ObjectRef& cha, int value, bool asHeal, bool asCritical) {
    popTextManager->PopUpNumberOnCharacter(cha, value, asHeal, asCritical);
}
void SceneVariants::PopUpStringOnCharacter(const ObjectRef& cha, const std::string& text, glm::vec3 offset, int size,
                                           float popHeight, float duration) {
    popTextManager->PopUpStringOnCharacter(cha, text, offset, size, popHeight, duration);
}
void SceneVariants::PopupSkillNameOnCharacter(const ObjectRef& cha, const std::string& skill) {
    const Config::SkillAsset* config = Manager::ConfigManager::GetSkill(skill);
    // A skill without a config entry shows no name, since the colour comes from that entry.
    if (!config) return;
    popTextManager->PopupSkillNameOnCharacter(cha, skill, config->color);
}

void SceneVariants::EndBattle(bool isWin) {
    // Two deaths in one drain would otherwise open two results.
    if (_battleEnded) return;
    // Set before the calls below, so a call back into EndBattle from either of them returns at
    // once.
    _battleEnded = true;
    BattleTrace::End(isWin);
    EndPanel::Show(isWin);
}

ChaState* SceneVariants::GetActor(const std::string& name) { return actorManager ? actorManager->GetActor(name) : nullptr; }
void SceneVariants::RemoveActor(const std::string& name) {
    if (actorManager) actorManager->RemoveActor(name);
}
std::vector<ChaState*> SceneVariants::GetActors() { return actorManager ? actorManager->GetActors() : std::vector<ChaState*>{}; }
std::vector<ObjectRef> SceneVariants::GetActorObjs() {
    return actorManager ? actorManager->GetActorObjs() : std::vector<ObjectRef>{};
}

// Costs are checked against the main fighter of the side, not against cs itself, so a limb draws
// on the same pool as its body. The tag picks the pool, and 主角 wins if both are present. Without
// either tag, or with that main fighter absent, the answer is false. Each resource has to suffice:
// a pool with power 2 fails a requirement of power 3 however much health it has.
bool SceneVariants::EnoughRes(const ChaState* cs, const ChaResource& res) {
    ChaState* pool = cs->HasTag("主角") ? MainActor() : cs->HasTag("怪物") ? MainBoss() : nullptr;
    return pool && pool->resource->Enough(res);
}

// Picks the pool just as EnoughRes does, so the check and the change hit the same fighter. Without
// a pool the change is silently dropped.
void SceneVariants::ModResource(const ChaState* cs, const ChaResource& res) {
    ChaState* pool = cs->HasTag("主角") ? MainActor() : cs->HasTag("怪物") ? MainBoss() : nullptr;
    if (pool) pool->ModResource(res);
}

// Plays the second skill's timeline straight after the first. With lengths 2.0 and 1.5, a node at
// 0.5 in the second moves to 2.5 and the whole lasts 3.5. The id and the charge loop come from the
// first skill; the second one's loop is left out. Nodes go into a new list, so neither skill is
// altered. The first skill's nodes come first, so at an equal time they also fire first.
TimelineModel SceneVariants::MergetSkill(const SkillObj& skill1, const SkillObj& skill2) {
    const TimelineModel& first = skill1.model.effect;
    const TimelineModel& second = skill2.model.effect;
    std::vector<TimelineNode> nodes(first.nodes->begin(), first.nodes->end());
    for (const TimelineNode& node : *second.nodes)
        nodes.emplace_back(node.timeElapsed + first.duration, node.doEvent, node.eveParams());
    return TimelineModel(first.id, std::move(nodes), first.duration + second.duration, first.chargeGoBack);
}

// Leaves out the dead and anyone with the 无敌 buff. When the name finds no fighter there is no side
// to compare, so fighters of both sides pass; the ally queries return an empty list in that case.
std::vector<ChaState*> SceneVariants::GetEnemys(const std::string& name) {
    ChaState* self = GetActor(name);
    return Filter(GetActors(), [self](ChaState* cs) {
        return !cs->dead && !cs->HasBuff("无敌") && (!self || cs->side != self->side);
    });
}

// The reference fighter counts as its own ally while alive. The 无敌 buff does not matter here.
std::vector<ChaState*> SceneVariants::GetAllys(const std::string& name) {
    ChaState* self = GetActor(name);
    if (!self) return {};
    return Filter(GetActors(), [self](ChaState* cs) { return !cs->dead && cs->side == self->side; });
}

std::vector<ChaState*> SceneVariants::GetAllysIncludeDead(const std::string& name) {
    ChaState* self = GetActor(name);
    if (!self) return {};
    return Filter(GetActors(), [self](ChaState* cs) { return cs->side == self->side; });
}

std::vector<ChaState*> SceneVariants::GetEnemys(const std::string& name, int count) {
    // Without this test a count of -1 would turn into a huge unsigned number and the full list
    // would come back.
    if (count <= 0) return {};
    std::vector<ChaState*> enemies = GetEnemys(name);
    if (enemies.size() > static_cast<std::size_t>(count)) enemies.resize(static_cast<std::size_t>(count));
    return enemies;
}

// The tag is a preference, not a condition: if no enemy carries it, the first enemy is returned.
// Null therefore means there is no enemy to choose at all, and GetEnemyBody can return a fighter
// that is not a body.
ChaState* SceneVariants::GetEnemy(const std::string& name, const std::string& tag) {
    const std::vector<ChaState*> enemies = GetEnemys(name);
    if (enemies.empty()) return nullptr;
    if (!tag.empty())
        for (ChaState* cs : enemies)
            if (cs->HasTag(tag)) return cs;
    return enemies.front();
}

std::vector<ChaState*> SceneVariants::GetEnemyHands(const std::string& name) {
    return Filter(GetEnemys(name), [](ChaState* cs) { return cs->HasTag("肢体"); });
}

// Here the buff is a condition: without a match the answer is null, with no fallback to the first
// enemy.
ChaState* SceneVariants::GenEnemyByBuff(const std::string& name, const std::string& buff) {
    for (ChaState* cs : GetEnemys(name))
        if (cs->HasBuff(buff)) return cs;
    return nullptr;
}

ChaState* SceneVariants::GetRandomEnemy(const std::string& name) { return Pick(GetEnemys(name)); }

// Falls back to the first living ally like GetEnemy does, and that can be the reference fighter
// itself.
ChaState* SceneVariants::GetAlly(const std::string& name, const std::string& tag) {
    const std::vector<ChaState*> allies = GetAllys(name);
    if (allies.empty()) return nullptr;
    if (!tag.empty())
        for (ChaState* cs : allies)
            if (cs->HasTag(tag)) return cs;
    return allies.front();
}

std::vector<ChaState*> SceneVariants::GetHands(const std::string& name) {
    return Filter(GetAllys(name), [](ChaState* cs) { return cs->HasTag("肢体"); });
}

std::vector<ChaState*> SceneVariants::GetHandsIncludeDead(const std::string& name) {
    return Filter(GetAllysIncludeDead(name), [](ChaState* cs) { return cs->HasTag("肢体"); });
}

// Stops testing after the first limb without the buff, although the walk over the fighters goes
// on. An unknown name gives true. GetActor also returns null without an actor manager, so the
// early return covers the unchecked use of actorManager below.
bool SceneVariants::EveryHandIncludeDeadHas(const std::string& name, const std::string& buffId) {
    // Static so that the tag string is built once and not on every call.
    static const std::string limb = "肢体";
    const ChaState* self = GetActor(name);
    if (!self) return true;
    bool all = true;
    actorManager->ForEachActor([&](const ChaState& cs) {
        if (all && cs.side == self->side && cs.HasTag(limb) && !cs.HasBuff(buffId)) all = false;
    });
    return all;
}

// Only a living limb with the tag will do; there is no fallback as in GetAlly.
ChaState* SceneVariants::GetHand(const std::string& name, const std::string& tag) {
    for (ChaState* cs : GetHands(name))
        if (cs->HasTag(tag)) return cs;
    return nullptr;
}

// A fighter with neither hand tag gets null. The opposite hand is looked up through GetAlly, so
// only living allies are considered and its fallback applies here too.
ChaState* SceneVariants::GetAnotherHand(const std::string& name) {
    ChaState* self = GetActor(name);
    if (!self) return nullptr;
    if (self->HasTag("左手")) return GetAlly(name, "右手");
    if (self->HasTag("右手")) return GetAlly(name, "左手");
    return nullptr;
}

// The draw includes the reference fighter itself while it is alive.
ChaState* SceneVariants::GetRandomAlly(const std::string& name) { return Pick(GetAllys(name)); }
// Draws from the unfiltered list, so side, death and the 无敌 buff play no part.
ChaState* SceneVariants::GetRandomAll() { return Pick(GetActors()); }

ChaState* SceneVariants::GetLowHpAlly(const std::string& name) {
    const std::vector<ChaState*> allies = GetAllys(name);
    if (allies.empty()) return nullptr;
    for (ChaState* cs : allies)
        if (cs->resource->hp < allies.front()->resource->hp) return cs;
    return allies.front();
}

ChaState* SceneVariants::GetLowPencentHpAlly(const std::string& name) {
    const std::vector<ChaState*> allies = GetAllys(name);
    if (allies.empty()) return nullptr;
    // Health is turned into a double before dividing so the fraction survives: 30 of 120 gives
    // 0.25.
    auto ratio = [](const ChaState* cs) {
        return static_cast<double>(cs->resource->hp) / static_cast<double>(cs->property().hp);
    };
    const double first = ratio(allies.front());
    for (ChaState* cs : allies)
        if (ratio(cs) < first) return cs;
    return allies.front();
}

} // namespace Battle
