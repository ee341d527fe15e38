/*
 * Finds a card's skill config by its id and passes level-ups on to the library entry of that id.
 */
#include "Script/Data/CardInfo.h"

#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"

namespace Data {

Config::SkillAsset* CardInfo::skill() const { return Manager::ConfigManager::GetSkill(id); }

void CardInfo::LevelUp() {
    if (level > 3) return;
    Manager::DataManager::LevelupCard(id);
    OnLevelChanged.Invoke();
}

} // namespace Data
