/*
 * Combines a fighter's learned level with the skill's configured numbers to give the level and
 * damage figure for one skill.
 */
#include "Script/Battle/ChaState.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"

namespace Manager {

int DataManager::GetSkillLevel(const Battle::ChaState& cs, const std::string& id) {
    Battle::SkillObjRef skill = cs.GetSkillById(id);
    return skill ? skill->level : 1;
}

int DataManager::GetSkillDamage(const Battle::ChaState& cs, const std::string& id) {
    Config::SkillAsset* skill = ConfigManager::GetSkill(id);
    if (!skill) return 0;
    // An unlearned skill still yields its level 1 number through GetSkillLevel's fallback.
    return static_cast<int>(skill->GetValue(GetSkillLevel(cs, id)));
}

} // namespace Manager
