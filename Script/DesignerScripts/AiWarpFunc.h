#pragma once
#include "Engine/Core/Any.h"
#include <functional>
#include "Script/DesignerScripts/Registry.h"

namespace Battle {
class SimpleAI;
class ChaResource;
// An AI script: the AI, how often this script ran before, and its parameter.
using AIScript = std::function<Engine::Any(SimpleAI* ai, int runned, const Engine::Any& eventParam)>;
} // namespace Battle

namespace DesignerScripts {

// The AI scripts, by name.
class AiWarpFunc {
public:
    static const Registry<Battle::AIScript>& aiScript();

    static Engine::Any Default(Battle::SimpleAI* ai, int runned, const Engine::Any& eventParam);
    static Engine::Any CastSkill(Battle::SimpleAI* ai, int runned, const Engine::Any& eventParam);
    // Whether the AI's fighter can pay the resources; nothing calls it.
    static bool IsEnoughResource(Battle::SimpleAI* ai, const Battle::ChaResource& resources);
};

} // namespace DesignerScripts
