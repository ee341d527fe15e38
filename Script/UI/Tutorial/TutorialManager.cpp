/*
 * Decides whether a tutorial step may be shown and records which steps are done. TryShowTutorial
 * asks ShowableTutorial, which finds the step in the list and lets the progress data judge it, and
 * opens the panel only on a non-null answer. Steps whose save failed are kept in a list for this
 * run and count as done when a later step requires them.
 */
#include "Script/UI/Tutorial/TutorialManager.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>

#include "Script/UI/Tutorial/TutorialPanle.h"

namespace Manager {

bool TutorialManager::IsFinished(Data::TutorialType id) const {
    if (id == Data::TutorialType::None) return true;
    return tutorialData && tutorialData->IsFinished(id);
}

Config::TutorialInfo* TutorialManager::GetTutorial(Data::TutorialType id) const {
    for (const Engine::Ref<Config::TutorialInfo>& info : list)
        if (info && info->type == id) return info.Get();
    return nullptr;
}

Config::TutorialInfo* TutorialManager::ShowableTutorial(Data::TutorialType id, bool force) const {
    // Without progress data no step can be shown, not even with force.
    if (id == Data::TutorialType::None || !tutorialData) return nullptr;
    Config::TutorialInfo* info = GetTutorial(id);
    if (!info) return nullptr;
    const bool requiredDone = std::find(_unsaved.begin(), _unsaved.end(), info->needFinishTutorial) != _unsaved.end();
    return tutorialData->CheckCanShowTutorial(*info, force, requiredDone) ? info : nullptr;
}

void TutorialManager::FinishedUnsaved(Data::TutorialType id) {
    // Each step is listed once. IsFinished doesn't consult this list; ShowableTutorial does.
    if (std::find(_unsaved.begin(), _unsaved.end(), id) == _unsaved.end()) _unsaved.push_back(id);
}

void TutorialManager::Finish(Data::TutorialType id) {
    if (tutorialData) tutorialData->Finish(id);
}

void TutorialManager::TryShowTutorial(Data::TutorialType id, Engine::Transform* target, bool force,
                                      std::function<void()> nextCallback) {
    if (Config::TutorialInfo* info = ShowableTutorial(id, force)) TutorialPanle::Show(info, target, std::move(nextCallback));
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::TutorialManager, "TutorialManager")
