#pragma once
#include <string>
#include <vector>

#include "Script/Records/ChaProperty.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/DataAsset.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/Data/MonsterAsset.h"

// The list of a fighter's upgradable base properties (the fields named "s_<label>"), with a level-up button.
class ChaPropertyList : public Engine::Component {
public:
    Engine::Ref<Config::MonsterAsset> propertyAsset;
    Engine::Ref<Config::LevelUpConfig> levelUpConfig;
    Engine::Ref<Data::Soul货币Asset> res;
    Engine::Ref<Engine::RectTransform> listTransform;
    Engine::Ref<Engine::RectTransform> button;
    // The names of the listed fields, as the last rebuild found them.
    std::vector<std::string> propList;

    void SetupList();
    void OnPropChanged(const Battle::ChaProperty& prop);
    // No property can be upgraded yet, so the button does nothing.
    void OnClickLevelUp() {}

    // The label of a listed field: its name between the first "s_" and the next one.
    static std::string Label(const std::string& fieldName);

    static void DeclareFields(Engine::FieldList<ChaPropertyList>& f) {
        f.Add("propertyAsset", &ChaPropertyList::propertyAsset).Add("levelUpConfig", &ChaPropertyList::levelUpConfig);
        f.Add("res", &ChaPropertyList::res).Add("listTransform", &ChaPropertyList::listTransform);
        f.Add("button", &ChaPropertyList::button);
    }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
