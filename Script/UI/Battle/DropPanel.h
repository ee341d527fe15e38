/*
 * Declares a panel that holds references to the level data, the card libraries and two list
 * parents. Applying the drops, collecting them and filling the lists are separate methods; the two
 * collecting methods are const and return their vectors by value, so the caller owns the list it
 * gets.
 */
#pragma once
#include <vector>

#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/CardLibAsset.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/LevelListData.h"
#include "Script/UI/UIBase.h"

// Applies the current level's drops and lists the dropped cards and equipment in two lists; nothing opens it.
class DropPanel : public Manager::UIBase {
public:
    Engine::Ref<Data::LevelListData> levelListData;
    Engine::Ref<Config::LevelListConfig> levelListConfig;
    Engine::Ref<Data::CardLibAsset> cardConfig;
    Engine::Ref<Data::CardLibAsset> cardLib;
    Engine::Ref<Engine::RectTransform> cardsParent;
    Engine::Ref<Engine::RectTransform> equipsParent;

    static DropPanel* Show(Manager::UIBase& parent);

    void OnStart(const Engine::AnyArray& args) override;
    void Setup();
    void ApplyDrop();
    std::vector<Data::CardInfoPtr> GetCardList() const;
    void SetCardList();
    std::vector<Data::EquipDataPtr> GetEquipList() const;
    void SetEquipList();
    // Adds the level's property bonuses; nothing calls it.
    void AppleProp();

    // Registers each reference under its own string key. A new reference member has to be added
    // here as well, or the reflected field list will not contain it, and renaming a key breaks
    // data that still uses the old one.
    static void DeclareFields(Engine::FieldList<DropPanel>& f) {
        f.Add("levelListData", &DropPanel::levelListData).Add("levelListConfig", &DropPanel::levelListConfig);
        f.Add("cardConfig", &DropPanel::cardConfig).Add("cardLib", &DropPanel::cardLib);
        f.Add("cardsParent", &DropPanel::cardsParent).Add("equipsParent", &DropPanel::equipsParent);
    }
};
