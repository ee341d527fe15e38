/*
 * Answers tag queries on a fighter's config and applies lasting changes to it, each saved straight
 * after it is made.
 */
#include "Script/Data/MonsterAsset.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>

#include "Script/Data/SaveManager.h"

namespace Config {

bool MonsterAsset::HasTag(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

void MonsterAsset::AppleProp(const Battle::ChaProperty& add) {
    // Listeners run before the save, so anything they change in this asset is written too.
    prop = prop + add;
    OnPropChanged.Invoke(prop);
    Manager::SaveManager::Save(*this);
}

void MonsterAsset::AppleBuff(const std::vector<std::string>& added) {
    buffs.insert(buffs.end(), added.begin(), added.end());
    Manager::SaveManager::Save(*this);
}

} // namespace Config

ENGINE_REGISTER_TYPE_AS(Config::MonsterAsset, "MonsterAsset")
