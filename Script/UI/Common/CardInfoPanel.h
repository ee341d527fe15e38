#pragma once
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Script/Data/CardInfo.h"
#include "Script/Data/DataAsset.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/CardView.h"
#include "Script/UI/UIBase.h"
#include "Script/UI/Common/CostListUI.h"

// The card popup: the card face, its text at this level and the next, and for the player's own
// cards a level-up paid in a currency after a confirmation.
class CardInfoPanel : public Manager::UIBase {
public:
    inline static const char* const Template = "Prefabs/UI/card-info-panel";

    // The currency that pays; its asset name names it in messages.
    Engine::Ref<Data::Soul货币Asset> res;
    Engine::Ref<Config::LevelUpConfig> levelUpConfig;
    Engine::Ref<Config::MoneyConfig> costCfg;
    Engine::Ref<Manager::CardView> cardView;
    Engine::Ref<Engine::Text> desc;
    Engine::Ref<Engine::Text> cardName;
    // Its parent object is the row that holds it.
    Engine::Ref<Engine::Button> btnLevelup;
    Engine::Ref<CostListUI> cost;
    Data::CardInfoPtr cardInfo;

    // On the tip layer.
    static CardInfoPanel* Show(const Data::CardInfoPtr& cardInfo, bool isPlayer);
    // As a child panel of `parent`; nothing when parent is null.
    static CardInfoPanel* ShowInfo(Manager::UIBase* parent, const Data::CardInfoPtr& cardInfo, bool isPlayer);

    // args: the card (Data::CardInfoPtr) and whether it is the player's (bool).
    void OnStart(const Engine::AnyArray& args) override;
    void Setup(const Data::CardInfoPtr& card, bool show);
    // Shows the card's current state; also run when the card's level changes.
    void SetView();
    void UpdateDisplay(bool show);
    void SetCost();
    // The price of the next level; 0 when no level can be bought.
    int GetCost() const;
    bool CanLevelUp() const;
    // The level-up button: a toast on short funds, else the confirm popup.
    void OnClickLevelup();
    // Does nothing; nothing calls it.
    void OnClickUse() {}

    static void DeclareFields(Engine::FieldList<CardInfoPanel>& f) {
        UIBase::DeclareFields(f);
        f.Add("res", &CardInfoPanel::res).Add("levelUpConfig", &CardInfoPanel::levelUpConfig);
        f.Add("costCfg", &CardInfoPanel::costCfg).Add("cardView", &CardInfoPanel::cardView);
        f.Add("desc", &CardInfoPanel::desc).Add("cardName", &CardInfoPanel::cardName);
        f.Add("btnLevelup", &CardInfoPanel::btnLevelup).Add("cost", &CardInfoPanel::cost);
    }

protected:
    // Paused under another panel it stops following the card, and follows it again when resumed.
    void OnEnable() override;
    void OnDisable() override;

private:
    int Level() const { return cardInfo ? cardInfo->level : 0; }
    // The answer of the confirm popup: price and funds are taken again at that moment.
    void LevelUpConfirmed();
    bool HasEnough(int price) const;
    void ToastShortFunds() const;
    void Follow();

    bool _follows = false;
};
