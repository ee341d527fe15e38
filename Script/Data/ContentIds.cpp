/*
 * Decides whether ids, tutorial steps and level numbers from a save match the content, by looking
 * them up in the configs.
 */
#include "Script/Data/ContentIds.h"

#include "Engine/Resources/Resources.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/TutorialType.h"

namespace Data {

bool ContentIds::IsPlainName(const std::string& id) {
    // Names such as "..", "a/b" or an empty string are refused before a lookup is made with them.
    return !id.empty() && id != "." && id != ".." && id.find_first_of("/\\") == std::string::npos;
}

bool ContentIds::IsCard(const std::string& id) { return IsPlainName(id) && Manager::ConfigManager::GetSkill(id); }

bool ContentIds::IsEquip(const std::string& id) { return IsPlainName(id) && Manager::ConfigManager::GetEquip(id); }

bool ContentIds::IsTutorialStep(long long step) {
    // Compared as long long, so a huge saved number is not cut down into the valid range.
    return step >= static_cast<long long>(TutorialType::义肢防御机制1) && step <= static_cast<long long>(TutorialType::卡牌使用3);
}

int ContentIds::LevelCount() {
    Engine::Ref<Config::LevelListConfig> levels = Engine::Resources::Load<Config::LevelListConfig>("Config/关卡列表");
    return levels ? int(levels->list.size()) : -1;
}

} // namespace Data
