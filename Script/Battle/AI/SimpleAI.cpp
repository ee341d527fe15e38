#include "Battle/AI/SimpleAI.h"
#include "Battle/ChaState.h"
#include "Battle/SceneVariants.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Battle::SimpleAI, "SimpleAI")

namespace Battle {

void SimpleAI::Run() {
    state = AIState::Idle;
    chaState = SceneVariants::GetActor(Name());
    playerState = SceneVariants::MainActor();
    _running = true;
}

void SimpleAI::AIScriptWarp(const std::string& scriptKey, const std::any& eventParam) {
    if (const AIScript* script = DesignerScripts::AiWarpFunc::aiScript().Find(scriptKey)) {
        Script = *script;
        sameAIScriptRunned = 0;
    }
    if (eventParam.has_value()) runningAIParam = eventParam;
}

void SimpleAI::Warp(SimpleAI* ai, const std::string& scriptKey, const std::any& eventParam) {
    if (ai) ai->AIScriptWarp(scriptKey, eventParam);
}

std::any SimpleAI::WhatToDo() {
    if (!Script) return {};
    const int runs = sameAIScriptRunned++;
    return Script(this, runs, runningAIParam);
}

} // namespace Battle
