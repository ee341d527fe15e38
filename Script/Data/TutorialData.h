#pragma once
#include <vector>

#include "Script/Core/AssetBase.h"
#include "Script/Data/KeptEntries.h"
#include "Script/Data/TutorialType.h"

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

    // Each step once; None and negative numbers are never finished.
    std::string SaveProblem(const GameUtility::AssetBase& current) const override;
    // Steps of a later version are kept for it and count as unfinished here.
    std::vector<std::string> KeepAsideUnknown(const Engine::Json& fields) override;
    void WriteKeptAside(Engine::Json& fields) const override { _keptAside.InsertInto(fields["list"]); }

    static void DeclareFields(Engine::FieldList<TutorialData>& f) {
        AssetBase::DeclareFields(f);
        f.Add("list", &TutorialData::list);
    }

private:
    KeptEntries _keptAside;
};

} // namespace Data
