/*
 * Keeps the list of finished tutorial steps and decides from it whether a tutorial may be shown.
 * IsFinished is the common test: it treats None as finished, so Finish neither stores None nor
 * adds a step twice, and saves only after a real change.
 */
#include "Script/Data/TutorialData.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <set>

#include "Script/Data/ContentIds.h"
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
    // Force skips only the test for the step itself; a required step must still be finished.
    return IsFinished(info.needFinishTutorial);
}

std::string TutorialData::SaveProblem(const GameUtility::AssetBase&) const {
    std::set<TutorialType> seen;
    for (TutorialType step : list) {
        // Catches None as well as negative values. A list of 1, 5, 1 passes this test but is
        // refused below with step 1 twice.
        if (static_cast<long long>(step) <= 0) return "tutorial step " + std::to_string(int(step)) + " cannot be finished";
        if (!seen.insert(step).second) return "tutorial step " + std::to_string(int(step)) + " twice";
    }
    return {};
}

std::vector<std::string> TutorialData::KeepAsideUnknown(const Engine::Json& fields) {
    return _keptAside.TakeUnknown(list, KeptEntries::SavedList(fields, "list"),
                                  [](TutorialType step) { return ContentIds::IsTutorialStep(static_cast<long long>(step)); });
}

} // namespace Data

ENGINE_REGISTER_TYPE_AS(Data::TutorialData, "TutorialData")
