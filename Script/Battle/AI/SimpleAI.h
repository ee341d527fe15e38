#pragma once
#include "Engine/Core/Any.h"
#include <memory>
#include <string>
#include "Script/DesignerScripts/AiWarpFunc.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Config {
class MonsterAsset;
}

namespace Battle {

class ChaState;
class SkillObj;

enum class AIState { Idle = 0, Action = 1 };

// Plays an enemy fighter: limbs cast a random affordable skill when their countdown runs out,
// the body switches the enemy side to its second phase at a health threshold.
class SimpleAI : public Engine::Component {
public:
    // The pending behaviour CanDoBehave tests; nothing sets it.
    Engine::Any todoThing;
    float toNextAction = 3.0f;
    float moveDegree = 0.0f;
    Engine::Ref<ChaState> chaState;
    Engine::Ref<ChaState> playerState;
    // The body of the controlled side; nothing sets or reads it.
    Engine::Ref<ChaState> bodyState;
    AIState state = AIState::Idle;
    std::shared_ptr<SkillObj> skill;
    int sameAIScriptRunned = 0;
    Engine::Any runningAIParam;
    AIScript Script;

    // Attaches the AI to its fighter and the player's body and rolls the first countdown.
    void Run();
    void UpdateMonster();
    void UpdateBoss();
    void RandomSkill();
    // The end of the delay after an action: a fresh countdown and a fresh pick.
    void Action();
    void ChangeTure();
    float GetSkillTimeScale() const;
    // The enemy side's countdown factor: the main enemy's turn.
    static float scale();
    void CastSkill();
    void StartShake(const std::string& dialog, const std::string& audio);

    // The script layer, apart from the action clock; nothing calls these four.
    void AIScriptWarp(const std::string& scriptKey, const Engine::Any& eventParam);
    static void Warp(SimpleAI* ai, const std::string& scriptKey, const Engine::Any& eventParam);
    Engine::Any WhatToDo();
    bool CanDoBehave() const { return !todoThing.IsNull(); }
    bool running() const { return _running; }

    void FixedUpdate() override;

private:
    Config::MonsterAsset* Config() const;
    float RollCountdown() const;
    // Seconds until the AI is idle again after casting the skill.
    float DelayAfterCast(const SkillObj& cast) const;
    void PopUpOnSelf(const std::string& text);
    void LearnSecondPhase(ChaState& ally);
    Engine::Routine Shake(std::string dialog, std::string audio);

    bool _running = false;
};

} // namespace Battle
