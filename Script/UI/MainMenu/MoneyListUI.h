#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Script/Data/MiscConfigs.h"

namespace Manager {

// The currency bar: one cell per currency of the list, made from the bar's first child.
class MoneyListUI : public Engine::Component {
public:
    Engine::Ref<Config::Soul货币ListAsset> listAsset;

    void SetupList();
    void ItemCallback(Engine::Transform& node, int index);

    static void DeclareFields(Engine::FieldList<MoneyListUI>& f) { f.Add("listAsset", &MoneyListUI::listAsset); }

protected:
    void Start() override { SetupList(); }
};

} // namespace Manager
