#pragma once
#include <vector>
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/CardLibAsset.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/LevelListData.h"
#include "Script/UI/UIBase.h"

// The battle result: win or loss with its sound, and on a win the drops and the level's clear.
class EndPanel : public Manager::UIBase {
public:
    Engine::Ref<Data::LevelListData> levelListData;
    Engine::Ref<Config::LevelListConfig> levelListConfig;
    Engine::Ref<Engine::RectTransform> win;
    Engine::Ref<Engine::RectTransform> fail;
    Engine::Ref<Data::CardLibAsset> cardConfig;
    Engine::Ref<Data::CardLibAsset> cardLib;
    Engine::Ref<Engine::RectTransform> dropParent;
    // The backing of the drop list, shown and hidden with it.
    Engine::Ref<Engine::RectTransform> dropPanel;
    // Templates cannot carry listeners, so the panel binds its own button to EndBattle.
    Engine::Ref<Engine::Button> backButton;

    // Pushes a new result panel on the tip layer (which must exist: throws without it); every result
    // is also kept in order for the battle's log.
    static void Show(bool isWin);
    static std::vector<bool>& Shown();

    void OnStart(const Engine::AnyArray& args) override;
    void Setup(bool isWin);
    // Rolls the level's drops; a level cleared before gets only the repeating rows.
    void ApplyDrop(bool clearedBefore);
    void SetDropListView();
    // The drop panel's lists of the last roll; nothing calls them.
    std::vector<Data::CardInfoPtr> GetCardList() const;
    std::vector<Data::EquipDataPtr> GetEquipList() const;
    // The panel's button: back to the main menu.
    void EndBattle();

    static void DeclareFields(Engine::FieldList<EndPanel>& f) {
        f.Add("levelListData", &EndPanel::levelListData).Add("levelListConfig", &EndPanel::levelListConfig);
        f.Add("win", &EndPanel::win).Add("fail", &EndPanel::fail).Add("cardConfig", &EndPanel::cardConfig);
        f.Add("cardLib", &EndPanel::cardLib).Add("dropParent", &EndPanel::dropParent).Add("backButton", &EndPanel::backButton);
        f.Add("dropPanel", &EndPanel::dropPanel);
    }
};
