#pragma once
#include <functional>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Script/Core/PersistentSingleton.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/Data/TutorialData.h"

namespace Manager {

// Holds the designer's tutorial steps and the player's tutorial progress for the whole run.
class TutorialManager : public GameUtility::PersistentSingleton<TutorialManager> {
public:
    std::vector<Engine::Ref<Config::TutorialInfo>> list;
    Engine::Ref<Data::TutorialData> tutorialData;

    // True for None; otherwise whether the saved progress lists the step. A manager made on demand has no
    // progress asset and counts nothing but None as finished.
    bool IsFinished(Data::TutorialType id) const;
    // The first step of that type in list order, or null.
    Config::TutorialInfo* GetTutorial(Data::TutorialType id) const;
    // The step when it may be shown now (see TutorialData::CheckCanShowTutorial), else null.
    Config::TutorialInfo* ShowableTutorial(Data::TutorialType id, bool force) const;
    // Records the step as finished; nothing calls it.
    void Finish(Data::TutorialType id);
    // A step the player went through whose progress could not be saved: the saved progress does not
    // list it, but the steps after it still follow in this run.
    void FinishedUnsaved(Data::TutorialType id);
    // Opens the step's panel when it may be shown now; otherwise nothing, and nextCallback is not called.
    void TryShowTutorial(Data::TutorialType id, Engine::Transform* target, bool force, std::function<void()> nextCallback);

    static void DeclareFields(Engine::FieldList<TutorialManager>& f) {
        f.Add("list", &TutorialManager::list).Add("tutorialData", &TutorialManager::tutorialData);
    }

private:
    std::vector<Data::TutorialType> _unsaved;
};

} // namespace Manager
