#include "DesignerScripts/AiWarpFunc.h"
#include "Battle/AI/SimpleAI.h"
#include "Battle/ChaState.h"

namespace DesignerScripts {

const Registry<Battle::AIScript>& AiWarpFunc::aiScript() {
    static const Registry<Battle::AIScript> registry = [] {
        Registry<Battle::AIScript> scripts;
        scripts.Add("Default", &AiWarpFunc::Default);
        return scripts;
    }();
    return registry;
}

std::any AiWarpFunc::Default(Battle::SimpleAI*, int, const std::any&) { return {}; }

std::any AiWarpFunc::CastSkill(Battle::SimpleAI*, int, const std::any&) { return {}; }

bool AiWarpFunc::IsEnoughResource(Battle::SimpleAI* ai, const Battle::ChaResource& resources) {
    return ai && ai->chaState && ai->chaState->resource->Enough(resources);
}

} // namespace DesignerScripts
