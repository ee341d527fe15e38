#pragma once
#include <vector>

#include "Script/Core/AssetBase.h"
#include "Script/UI/Tutorial/TutorialType.h"

namespace Config { class TutorialInfo; }

namespace Data {

// The player's finished tutorial steps ("教程进度"), in the order they finished.
class TutorialData : public GameUtility::AssetBase {
public:
    std::vector<TutorialType> list;

    bool IsFinished(TutorialType id) const;
    void Finish(TutorialType id);
    bool CheckCanShowTutorial(const Config::TutorialInfo& info, bool force) const;
    // The same, with the step's required step counted as finished when requiredDone.
    bool CheckCanShowTutorial(const Config::TutorialInfo& info, bool force, bool requiredDone) const;

    static void DeclareFields(Engine::FieldList<TutorialData>& f) {
        AssetBase::DeclareFields(f);
        f.Add("list", &TutorialData::list);
    }
};

} // namespace Data
