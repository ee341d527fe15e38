/*
 * Provides the AI scripts by name from one registry, built on the first call and shared
 * afterwards. Default is the one registered name, and it returns an empty value.
 */
#include "Script/DesignerScripts/AiWarpFunc.h"
#include "Script/Battle/AI/SimpleAI.h"
#include "Script/Battle/ChaState.h"

namespace DesignerScripts {

const Registry<Battle::AIScript>& AiWarpFunc::aiScript() {
    static const Registry<Battle::AIScript> registry = [] {
        Registry<Battle::AIScript> scripts;
        scripts.Add("Default", &AiWarpFunc::Default);
        return scripts;
    }();
    return registry;
}

Engine::Any AiWarpFunc::Default(Battle::SimpleAI*, int, const Engine::Any&) { return {}; }

Engine::Any AiWarpFunc::CastSkill(Battle::SimpleAI*, int, const Engine::Any&) { return {}; }

bool AiWarpFunc::IsEnoughResource(Battle::SimpleAI* ai, const Battle::ChaResource& resources) {
    // A missing AI or fighter counts as unable to pay; the fighter's resource object must already
    // exist.
    return ai && ai->chaState && ai->chaState->resource->Enough(resources);
}

} // namespace DesignerScripts
