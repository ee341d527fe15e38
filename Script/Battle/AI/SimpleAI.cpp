/*
 * Drives one computer-controlled fighter. Run must come first: it finds the fighter by this
 * object's name, and until it succeeds FixedUpdate does nothing. Each fixed step UpdateMonster
 * counts down, casts the chosen skill and schedules Action, which returns to Idle, rolls a new
 * countdown and picks again. UpdateBoss watches health and starts the second phase. The main
 * boss's turn value is shared by all these AIs: it scales their countdowns, and once it leaves 1.0
 * the phase change does not run again.
 */
#include "Script/Battle/AI/SimpleAI.h"
#include <algorithm>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Script/Core/GameState.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/MonsterAsset.h"
#include "Script/Data/SkillAsset.h"

ENGINE_REGISTER_TYPE_AS(Battle::SimpleAI, "SimpleAI")

namespace Battle {

namespace {
const glm::vec3 kTextOffset(0.0f, -1.6f, 0.0f);
constexpr float kNoSkillDelay = 1.0f;
constexpr float kShortestDelay = 0.02f;
constexpr float kSecondPhaseTurn = 0.8f;
constexpr int kRepickPower = 10;

bool IsHeal(const Config::SkillAsset& asset) {
    return std::any_of(asset.tags.begin(), asset.tags.end(), [](DamageInfoTag tag) {
        return tag == DamageInfoTag::directHeal || tag == DamageInfoTag::periodHeal;
    });
}

AddBuffInfo TimedBuff(const std::string& id, ObjectRef caster, ObjectRef target, float seconds) {
    return AddBuffInfo(DesignRows::Buff(id), std::move(caster), std::move(target), 1, seconds, false, false);
}
} // namespace

void SimpleAI::Run() {
    state = AIState::Idle;
    chaState = SceneVariants::GetActor(Name());
    if (!chaState || !Config()) {
        Engine::Log::Warning("SimpleAI on \"" + Name() + "\": no registered fighter with a config, the AI stays idle");
        return;
    }
    _running = true;
    // The roll is multiplied by the boss's turn value: a roll of 5 seconds stays 5 at 1.0 and
    // becomes 4 at 0.8.
    toNextAction = RollCountdown() * scale();
    playerState = SceneVariants::MainActor();
    RandomSkill();
    const Config::MonsterAsset& cfg = *Config();
    if (!cfg.startText.empty()) PopUpOnSelf(cfg.startText);
    if (!cfg.startAudio.empty()) BattleAudio::PlayEffect(cfg.startAudio);
    if (cfg.shake) StartShake(cfg.startText, cfg.startAudio);
}

void SimpleAI::FixedUpdate() {
    if (!_running || SceneVariants::IsPause() || !SceneVariants::Is战斗中()) return;
    UpdateMonster();
    UpdateBoss();
}

void SimpleAI::UpdateMonster() {
    ChaState* cha = chaState.Get();
    if (!cha || cha->dead || !Config() || !Config()->hasAi) return;
    const ChaState* boss = SceneVariants::MainBoss();
    // Once the main boss has 10 power, a new skill is drawn and the wait is dropped, so the
    // fighter can act in this same step if the checks below let it.
    if (boss && boss->resource->power >= kRepickPower) {
        RandomSkill();
        toNextAction = 0.0f;
    }
    if (state == AIState::Action || cha->HasTag("身躯")) return;
    // While these checks fail the countdown is held, not reset, and goes on from where it stood.
    if (cha->isIn硬直 || !cha->timelineControlState.canUseSkill) return;
    toNextAction -= Engine::Time::fixedDeltaTime();
    if (toNextAction > 0.0f) return;
    // Blocks further steps until Action, run after the delay, sets Idle again.
    state = AIState::Action;
    if (cha->skills.empty()) {
        Invoke([this] { Action(); }, kNoSkillDelay);
        return;
    }
    // With no skill chosen nothing is scheduled here and the state stays at Action; the power
    // check above can bring the fighter back by drawing a skill.
    if (!skill) return;
    // This copy keeps the cast skill alive and identifies it for the delay, even if the cast leads
    // to another pick.
    const std::shared_ptr<SkillObj> cast = skill;
    CastSkill();
    // The cast can end this AI, and nothing may be scheduled on it then.
    if (!IsAlive()) return;
    Invoke([this] { Action(); }, DelayAfterCast(*cast));
}

void SimpleAI::UpdateBoss() {
    ChaState* cha = chaState.Get();
    if (!cha || !Config() || cha->HasTag("肢体")) return;
    const ChaState* boss = SceneVariants::MainBoss();
    if (boss && boss->turn() != 1.0f) return;
    // With changeRatio 0.5 and a maximum of 1000 hp, the phase changes at 500 hp or below.
    if (Config()->changeRatio * static_cast<float>(cha->property().hp) >= static_cast<float>(cha->resource->hp))
        ChangeTure();
}

// Makes a single random draw without a second try. If the draw is refused, skill stays null and
// the state is left as it was; only an accepted skill sets Idle.
void SimpleAI::RandomSkill() {
    skill = nullptr;
    if (!SceneVariants::MainBoss()) {
        toNextAction = RollCountdown();
        return;
    }
    ChaState* cha = chaState.Get();
    if (!cha || cha->skills.empty()) return;
    const int index = GameUtility::GameState::random().Next(static_cast<int>(cha->skills.size()));
    const std::shared_ptr<SkillObj> candidate = cha->skills[static_cast<std::size_t>(index)];
    const int cost = candidate->condition() ? candidate->condition()->power : 0;
    // The cost is checked against the main boss's power, not this fighter's own.
    if (SceneVariants::MainBoss()->resource->power < cost) return;
    const Config::SkillAsset* asset = Manager::ConfigManager::GetSkill(candidate->model.id);
    // A healing skill is refused at full health, where it would be wasted.
    if (asset && IsHeal(*asset) && cha->resource->hp >= cha->property().hp) return;
    skill = candidate;
    state = AIState::Idle;
}

void SimpleAI::Action() {
    state = AIState::Idle;
    toNextAction = RollCountdown() * scale();
    RandomSkill();
}

void SimpleAI::ChangeTure() {
    // Added to the time still left, and computed before the turn value changes on the next line.
    toNextAction += RollCountdown() * scale();
    if (ChaState* boss = SceneVariants::MainBoss()) boss->turn(kSecondPhaseTurn);
    const Config::MonsterAsset& cfg = *Config();
    if (!cfg.changeText.empty()) PopUpOnSelf(cfg.changeText);
    if (!cfg.changeAudio.empty()) BattleAudio::PlayEffect(cfg.changeAudio);
    ChaState& self = *chaState;
    if (cfg.shake) {
        SceneVariants::CameraShake(3.0f, 0.1f);
        self.AddBuff(TimedBuff("Buff024", self.Self(), self.Self(), 1.0f));
        if (playerState) playerState->AddBuff(TimedBuff("Buff025", self.Self(), playerState->Self(), 3.0f));
    }
    for (ChaState* ally : SceneVariants::GetAllys(Name())) LearnSecondPhase(*ally);
}

// Second-phase skills and buffs replace the old ones outright: no removal hook runs.
void SimpleAI::LearnSecondPhase(ChaState& ally) {
    const Config::MonsterAsset* cfg = ally.cfg();
    if (!cfg) return;
    // An empty second-phase list means no change, so the ally keeps its current skills; buffs
    // below follow the same rule.
    if (!cfg->skills2.empty()) {
        ally.skills.clear();
        for (const Config::SkillSturct& entry : cfg->skills2) ally.LearnSkill(DesignRows::Skill(entry.name), entry.level);
    }
    if (!cfg->buffs2.empty()) {
        ally.buffs.clear();
        for (const std::string& id : cfg->buffs2)
            ally.AddBuff(AddBuffInfo(DesignRows::Buff(id), ally.Self(), ally.Self(), 1, 1.0f, true, true));
    }
}

float SimpleAI::GetSkillTimeScale() const {
    const ChaState* cha = chaState.Get();
    if (!cha) return 1.0f;
    // The zero buff is tested first and wins over the doubling one. Zero does not remove the delay
    // entirely, since DelayAfterCast applies a lower bound.
    if (!cha->GetBuffById("出手时间0").empty()) return 0.0f;
    if (cha->GetBuffById("出手时间翻倍").empty()) return 1.0f;
    const Config::SkillAsset* asset = skill ? skill->cfg() : nullptr;
    return asset && asset->type == Config::SkillType::实招 ? 2.0f : 1.0f;
}

float SimpleAI::scale() {
    const ChaState* boss = SceneVariants::MainBoss();
    return boss ? boss->turn() : 1.0f;
}

void SimpleAI::CastSkill() {
    bool success = false;
    if (chaState && skill) chaState->Cast技能条(skill, success);
}

void SimpleAI::StartShake(const std::string& dialog, const std::string& audio) { StartCoroutine(Shake(dialog, audio)); }

// The strings are taken by value because the routine resumes after the caller's arguments may be
// gone.
Engine::Routine SimpleAI::Shake(std::string dialog, std::string audio) {
    co_await Engine::WaitRealSeconds(1.0f);
    PopUpOnSelf(dialog);
    // A boss without an entrance sound shakes in silence rather than asking for a nameless clip.
    if (!audio.empty()) BattleAudio::PlayEffect(audio);
    SceneVariants::CameraShake(3.0f, 0.1f);
    if (ChaState* player = SceneVariants::MainActor())
        player->AddBuff(TimedBuff("Buff025", player->Self(), player->Self(), 3.0f));
}

// An unknown key keeps the current script and its run count. The parameter is handled separately:
// a non-null one replaces the old even when the key was not found.
void SimpleAI::AIScriptWarp(const std::string& scriptKey, const Engine::Any& eventParam) {
    if (const AIScript* script = DesignerScripts::AiWarpFunc::aiScript().Find(scriptKey)) {
        Script = *script;
        sameAIScriptRunned = 0;
    }
    if (!eventParam.IsNull()) runningAIParam = eventParam;
}

void SimpleAI::Warp(SimpleAI* ai, const std::string& scriptKey, const Engine::Any& eventParam) {
    if (ai && ai->IsAlive()) ai->AIScriptWarp(scriptKey, eventParam);
}

Engine::Any SimpleAI::WhatToDo() {
    if (!Script) return {};
    // The script gets the number of earlier runs: 0 on the first call, then 1, until a new script
    // resets it.
    const int runs = sameAIScriptRunned++;
    return Script(this, runs, runningAIParam);
}

Config::MonsterAsset* SimpleAI::Config() const { return chaState ? chaState->cfg() : nullptr; }

float SimpleAI::RollCountdown() const {
    const Config::MonsterAsset* cfg = Config();
    if (!cfg) return 0.0f;
    return Engine::Random::Global().Range(cfg->attackRange.x, cfg->attackRange.y);
}

float SimpleAI::DelayAfterCast(const SkillObj& cast) const {
    float seconds = 1.0f;
    if (const Config::SkillAsset* asset = cast.cfg(); asset && !asset->time.empty()) {
        const int last = static_cast<int>(asset->time.size()) - 1;
        // Levels count from 1 and are clamped to the list: with three times, level 2 reads index
        // 1, level 5 the last and level 0 the first.
        seconds = std::max(0.0f, asset->time[static_cast<std::size_t>(std::clamp(cast.level - 1, 0, last))]);
    }
    // A time of 1.5 seconds at scale 2 waits 3 seconds; at scale 0 the wait is 0.02.
    return std::max(GetSkillTimeScale() * seconds, kShortestDelay);
}

void SimpleAI::PopUpOnSelf(const std::string& text) {
    SceneVariants::PopUpStringOnCharacter(ObjectRef(&GetGameObject()), text, kTextOffset, 35, 0.0f, 3.0f);
}

} // namespace Battle
