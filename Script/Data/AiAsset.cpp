/*
 * Picks a random skill for one fighter, paid from the main boss's power rather than the fighter's
 * own. Init must bind the fighter first, since without one no skill is chosen.
 */
#include "Script/Data/AiAsset.h"
#include "Engine/Core/Reflection.h"

#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Random.h"
#include "Script/Core/GameState.h"
#include "Script/Data/SkillAsset.h"

namespace Config {

void AiAsset::Init(Battle::ChaState& state) { _chaState = Engine::Ref<Battle::ChaState>(&state); }

Battle::ChaState* AiAsset::chaState() const { return _chaState.Get(); }

Battle::SkillObjRef AiAsset::TryRandomSkill() {
    Battle::ChaState* boss = Battle::SceneVariants::MainBoss();
    Battle::ChaState* self = _chaState.Get();
    if (!boss || !self || self->skills.empty()) return nullptr;
    bool hurt = self->resource->hp < self->property().hp;
    std::vector<Battle::SkillObjRef> candidates;
    for (const Battle::SkillObjRef& skill : self->skills) {
        // Cost is checked against what the boss holds now, so a skill costing exactly that much
        // still qualifies.
        if (!skill || skill->condition()->power > boss->resource->power) continue;
        const SkillAsset* config = skill->cfg();
        // At full health a directHeal skill is dropped; a skill without a config stays in.
        if (!hurt && config && config->HasTag(Battle::DamageInfoTag::directHeal)) continue;
        candidates.push_back(skill);
    }
    if (candidates.empty()) return nullptr;
    float roll = boss->resource->power < boss->property().power ? Engine::Random::Global().Value() : 0.0f;
    if (roll < daze) return nullptr;
    // The count passed to Next is at least 1, because an empty candidate list has already
    // returned.
    return candidates[size_t(GameUtility::GameState::random().Next(int(candidates.size())))];
}

} // namespace Config

ENGINE_REGISTER_TYPE_AS(Config::AiAsset, "AiAsset")
