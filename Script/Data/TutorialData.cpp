#include "Script/Data/TutorialData.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>

#include "Script/Data/MiscConfigs.h"
#include "Script/Data/SaveManager.h"

namespace Data {

bool TutorialData::IsFinished(TutorialType id) const {
    return id == TutorialType::None || std::find(list.begin(), list.end(), id) != list.end();
}

void TutorialData::Finish(TutorialType id) {
    if (IsFinished(id)) return;
    list.push_back(id);
    Manager::SaveManager::Save(*this);
}

bool TutorialData::CheckCanShowTutorial(const Config::TutorialInfo& info, bool force) const {
    if (info.type == TutorialType::None) return false;
    if (info.needFinishTutorial == TutorialType::None) return force || !IsFinished(info.type);
    if (!force && IsFinished(info.type)) return false;
    return IsFinished(info.needFinishTutorial);
}

} // namespace Data

ENGINE_REGISTER_TYPE_AS(Data::TutorialData, "TutorialData")
