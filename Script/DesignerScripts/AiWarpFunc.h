#pragma once
#include <any>
#include <functional>
#include "DesignerScripts/Registry.h"

namespace Battle {
class SimpleAI;
class ChaResource;
// An AI script: the AI, how often this script ran before, and its parameter.
using AIScript = std::function<std::any(SimpleAI* ai, int runned, const std::any& eventParam)>;
} // namespace Battle

namespace DesignerScripts {

// The AI scripts, by name.
class AiWarpFunc {
public:
    static const Registry<Battle::AIScript>& aiScript();

    static std::any Default(Battle::SimpleAI* ai, int runned, const std::any& eventParam);
    static std::any CastSkill(Battle::SimpleAI* ai, int runned, const std::any& eventParam);
    static bool IsEnoughResource(Battle::SimpleAI* ai, const Battle::ChaResource& resources);
};

} // namespace DesignerScripts
