#pragma once
#include <any>
#include <memory>
#include <string>
#include "DesignerScripts/AiWarpFunc.h"
#include "Engine/Core/Component.h"

namespace Battle {

class ChaState;
class SkillObj;

enum class AIState { Idle = 0, Action = 1 };

// The enemy fighter's AI: its script slot and the state its action clock works on.
class SimpleAI : public Engine::Component {
public:
    std::any todoThing;
    float toNextAction = 3.0f;
    float moveDegree = 0.0f;
    ChaState* chaState = nullptr;
    ChaState* playerState = nullptr;
    ChaState* bodyState = nullptr;
    AIState state = AIState::Idle;
    std::shared_ptr<SkillObj> skill;
    int sameAIScriptRunned = 0;
    std::any runningAIParam;
    AIScript Script;

    // Attaches the AI to its fighter and the player's body.
    void Run();

    void AIScriptWarp(const std::string& scriptKey, const std::any& eventParam);
    static void Warp(SimpleAI* ai, const std::string& scriptKey, const std::any& eventParam);
    std::any WhatToDo();
    bool CanDoBehave() const { return todoThing.has_value(); }
    bool running() const { return _running; }

private:
    bool _running = false;
};

} // namespace Battle
