#pragma once
#include "Script/Core/PersistentSingleton.h"
#include "Script/Data/MiscConfigs.h"

namespace Manager {

// Holds the currency list for the menus; nothing reads it.
class MoneyManager : public GameUtility::PersistentSingleton<MoneyManager> {
public:
    Engine::Ref<Config::Soul货币ListAsset> listAsset;

    static void DeclareFields(Engine::FieldList<MoneyManager>& f) { f.Add("listAsset", &MoneyManager::listAsset); }
};

} // namespace Manager
