#pragma once
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Script/Data/DataAsset.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/EquipListData.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/UIBase.h"
#include "Script/UI/Common/CostListUI.h"
#include "Script/UI/Equip/EquipView.h"

// The equipment popup: name, description, properties, and a level-up and a sale, each confirmed and paid in a currency.
class EquipInfoPanel : public Manager::UIBase {
public:
    inline static const char* const Template = "Prefabs/UI/Equip-info-panel";
    static constexpr int MaxLevel = 4;

    Engine::Ref<Data::Soul货币Asset> res;
    Engine::Ref<Config::MoneyConfig> costCfg;
    Engine::Ref<Config::MoneyConfig> priceCfg;
    Engine::Ref<EquipView> equipView;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descText;
    Engine::Ref<Engine::Text> slotText;
    Engine::Ref<Engine::Button> btnLevelup;
    Engine::Ref<Engine::Button> btnCell;
    Engine::Ref<CostListUI> cost;
    Engine::Ref<CostListUI> price;
    Engine::Ref<Engine::RectTransform> propListParent;
    bool inBag = false;
    Data::EquipDataPtr data;

    // On the tip layer; throws std::out_of_range when the scene has no "TipLayer".
    static EquipInfoPanel* Show(const Data::EquipDataPtr& item, bool inBag);

    // args: the item (Data::EquipDataPtr) and whether it was opened from the bag (bool).
    void OnStart(const Engine::AnyArray& args) override;
    void Setup(const Data::EquipDataPtr& item);
    void UpdateView(Data::EquipData& item);
    void SetButton(const Data::EquipDataPtr& item);
    void SetLevelupCost(const Data::EquipData& item);
    void SetPrice(const Data::EquipData& item);
    void SetProp(const Data::EquipData& item);
    void SetTitle(const std::string& name);
    void SetDesc(const std::string& desc);
    void SetSlot(const Data::EquipData& item);
    static bool CanLevelUp(const Data::EquipData& item) { return item.level < MaxLevel; }
    // 0 at the top level.
    static int GetLevelupCost(const Data::EquipData& item);
    static int GetPrice(const Data::EquipData& item);
    // A toast when the funds are short, else the confirm popup.
    void OnClickLevelup(const Data::EquipDataPtr& item);
    void OnClickCell(const Data::EquipDataPtr& item);

    static void DeclareFields(Engine::FieldList<EquipInfoPanel>& f) {
        UIBase::DeclareFields(f);
        f.Add("res", &EquipInfoPanel::res).Add("costCfg", &EquipInfoPanel::costCfg).Add("priceCfg", &EquipInfoPanel::priceCfg);
        f.Add("equipView", &EquipInfoPanel::equipView).Add("titleText", &EquipInfoPanel::titleText);
        f.Add("descText", &EquipInfoPanel::descText).Add("slotText", &EquipInfoPanel::slotText);
        f.Add("btnLevelup", &EquipInfoPanel::btnLevelup).Add("btnCell", &EquipInfoPanel::btnCell);
        f.Add("cost", &EquipInfoPanel::cost).Add("price", &EquipInfoPanel::price).Add("propListParent", &EquipInfoPanel::propListParent);
    }

protected:
    // Hidden, it stops following the item; shown again, it follows it again.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The answers of the confirm popups, which read the item, the price and the funds again.
    void LevelUpConfirmed(const Data::EquipDataPtr& item);
    void SaleConfirmed(const Data::EquipDataPtr& item);
    // The list that holds the item now, the one it was opened from first; null when neither does.
    Data::EquipListData* HoldingList(const Data::EquipDataPtr& item) const;
    bool HasEnough(int amount) const;
    void ToastShortFunds() const;
    void Follow(const Data::EquipDataPtr& item);
    void Unfollow();
};
