#pragma once
#include "Engine/Core/Reflection.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/UIBase.h"

// The buff glossary popup: one line per entry with its icon and "id：desc".
class DetailsInfoPanel : public Manager::UIBase {
public:
    inline static const char* const Template = "Prefabs/UI/details-info-panel";

    Engine::Ref<Config::BuffListAsset> cfg;
    // The list object; its first child is the cell template (children "icon" and "desc").
    Engine::Ref<Engine::Transform> buffParent;

    static DetailsInfoPanel* Show();

    void OnStart(const Engine::AnyArray& args) override;

    static void DeclareFields(Engine::FieldList<DetailsInfoPanel>& f) {
        UIBase::DeclareFields(f);
        f.Add("cfg", &DetailsInfoPanel::cfg).Add("buffParent", &DetailsInfoPanel::buffParent);
    }
};
