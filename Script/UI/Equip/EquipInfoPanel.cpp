/*
 * Shows one equipment item in a popup and lets the player level it up or sell it. Show passes the
 * item and its origin as arguments, OnStart unpacks them, and Setup subscribes UpdateView to the
 * item's LevelChanged, so a level change redraws the panel. A click opens a confirm popup, and the
 * confirmed answer checks the state again before it changes the list and the funds inside one
 * ProgressSaving::Apply.
 */
#include "Script/UI/Equip/EquipInfoPanel.h"

#include "Engine/Core/GameObject.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/EquipConfig.h"
#include "Script/UI/Common/ProgressSaving.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/ToastManager.h"
#include "Script/UI/UILayer.h"
#include "Script/UI/Common/ConfirmPanel.h"

ENGINE_REGISTER_TYPE(EquipInfoPanel)

using Manager::DataManager;

namespace {

// UpdateView binds the buttons again on every redraw. Without the Clear, each redraw would add a
// listener and one click would run the action several times.
void Rebind(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

// An amount of 0 hides the whole widget; this is how the level-up cost disappears for an item at
// MaxLevel. A missing config leaves the icon empty but still shows the amount.
void ShowAmount(const Engine::Ref<CostListUI>& widget, const Engine::Ref<Config::MoneyConfig>& cfg, int amount) {
    if (!widget) return;
    widget->SetIcon(cfg ? cfg->icon : Engine::Ref<Engine::Sprite>());
    widget->SetValue(amount);
    widget->GetGameObject().SetActive(amount > 0);
}

} // namespace

EquipInfoPanel* EquipInfoPanel::Show(const Data::EquipDataPtr& item, bool inBag) {
    return Manager::UILayer::GetTipLayer().PushUi<EquipInfoPanel>(Template, {Engine::Any(item), Engine::Any(inBag)});
}

void EquipInfoPanel::OnStart(const Engine::AnyArray& args) {
    inBag = args.at(1).Get<bool>();
    Setup(args.at(0).Get<Data::EquipDataPtr>());
}

void EquipInfoPanel::Setup(const Data::EquipDataPtr& item) {
    // Must run before data is replaced, because it unsubscribes from the item that data holds.
    // Done later, the old item would go on redrawing this panel.
    Unfollow();
    data = item;
    if (!item) return;
    Follow(item);
    UpdateView(*item);
}

void EquipInfoPanel::UpdateView(Data::EquipData& item) {
    const Config::EquipCfg* cfg = item.cfg();
    SetTitle(cfg ? cfg->name : item.id);
    SetDesc(cfg ? cfg->desc : "");
    if (equipView && data) equipView->Setup(data);
    // LevelChanged hands over a plain reference, while the button actions need a pointer they can
    // keep, so data is passed here.
    if (data) SetButton(data);
    SetLevelupCost(item);
    SetPrice(item);
    SetProp(item);
    SetSlot(item);
}

void EquipInfoPanel::SetButton(const Data::EquipDataPtr& item) {
    if (btnLevelup) btnLevelup->GetGameObject().SetActive(CanLevelUp(*item));
    // The action captures the pointer by value, which keeps the item alive for as long as the
    // button is bound to it.
    Rebind(btnLevelup, [this, item] { OnClickLevelup(item); });
    Rebind(btnCell, [this, item] { OnClickCell(item); });
}

void EquipInfoPanel::SetLevelupCost(const Data::EquipData& item) { ShowAmount(cost, costCfg, GetLevelupCost(item)); }

void EquipInfoPanel::SetPrice(const Data::EquipData& item) { ShowAmount(price, priceCfg, GetPrice(item)); }

void EquipInfoPanel::SetProp(const Data::EquipData& item) {
    // The first child serves as the template for the property lines, so a parent without children
    // cannot be filled.
    if (!propListParent || propListParent->ChildCount() == 0) return;
    const std::vector<std::string> lines = item.FormatPropList();
    Manager::ListUIHelper::CreateListView(*propListParent, *propListParent->GetChild(0), int(lines.size()),
                                          [&](Engine::Transform& line, int i) {
        if (Engine::Ref<Engine::Text> text = line.GetGameObject().GetComponent<Engine::Text>()) text->text = lines[size_t(i)];
    }, true);
}

void EquipInfoPanel::SetTitle(const std::string& name) {
    if (titleText) titleText->text = name;
}

void EquipInfoPanel::SetDesc(const std::string& desc) {
    if (descText) descText->text = desc;
}

void EquipInfoPanel::SetSlot(const Data::EquipData& item) {
    if (slotText) slotText->text = item.GetLevelAndSlotText();
}

int EquipInfoPanel::GetLevelupCost(const Data::EquipData& item) {
    // With MaxLevel 4, levels 1, 2 and 3 have their cost looked up, and any other level gives 0
    // without asking DataManager.
    return item.level >= 1 && item.level < MaxLevel ? DataManager::GetEquipLevelCost(item.level) : 0;
}

int EquipInfoPanel::GetPrice(const Data::EquipData& item) { return DataManager::GetEquipPrice(item.level); }

void EquipInfoPanel::OnClickLevelup(const Data::EquipDataPtr& item) {
    if (!item || !btnLevelup) return;
    if (!HasEnough(GetLevelupCost(*item))) return ToastShortFunds();
    // The popup can answer after this panel is gone, so the callback holds a reference it can test
    // instead of a bare this.
    Engine::Ref<EquipInfoPanel> self(this);
    ConfirmPanel::Show(btnLevelup->GetTransform(), [self, item](bool ok) {
        if (ok && self) self->LevelUpConfirmed(item);
    });
}

void EquipInfoPanel::LevelUpConfirmed(const Data::EquipDataPtr& item) {
    // The item, its price and the funds may have changed while the popup was open.
    if (!CanLevelUp(*item)) return;
    // Looked up at the time of the answer, because the item may have moved between the bag and the
    // equipped list. An item in neither is not levelled up.
    Data::EquipListData* list = HoldingList(item);
    if (!list) return;
    // Read before LevelUp, so the amount paid belongs to the level the item had when the funds
    // were checked.
    const int price = GetLevelupCost(*item);
    if (!HasEnough(price)) return ToastShortFunds();
    Manager::ProgressSaving::Apply([&] {
        list->LevelUp(item);
        res->value(res->value() - price);
    });
}

void EquipInfoPanel::OnClickCell(const Data::EquipDataPtr& item) {
    if (!item || !btnCell) return;
    Engine::Ref<EquipInfoPanel> self(this);
    ConfirmPanel::Show(btnCell->GetTransform(), [self, item](bool ok) {
        if (ok && self) self->SaleConfirmed(item);
    });
}

void EquipInfoPanel::SaleConfirmed(const Data::EquipDataPtr& item) {
    // An item already gone from its list is not sold twice.
    Data::EquipListData* list = inBag ? DataManager::BagAsset() : DataManager::EquipListAsset();
    // Asks just the list the panel was opened from, unlike a level-up, which searches both.
    if (!list->Has(item)) return;
    // Unsaved, the item stays and is still on show; it was not sold.
    const bool sold = Manager::ProgressSaving::Apply([&] {
        if (res) res->value(res->value() + GetPrice(*item));
        list->Remove(item);
    });
    if (sold) Back();
}

Data::EquipListData* EquipInfoPanel::HoldingList(const Data::EquipDataPtr& item) const {
    Data::EquipListData* bag = DataManager::BagAsset();
    Data::EquipListData* equipped = DataManager::EquipListAsset();
    Data::EquipListData* first = inBag ? bag : equipped;
    Data::EquipListData* second = inBag ? equipped : bag;
    if (first->Has(item)) return first;
    return second->Has(item) ? second : nullptr;
}

// False without a currency asset, even for an amount of 0. LevelUpConfirmed relies on this when it
// uses res without a check of its own.
bool EquipInfoPanel::HasEnough(int amount) const { return res && res->value() >= amount; }

void EquipInfoPanel::ToastShortFunds() const {
    Manager::ToastManager::Instance()->CreatToast((res ? res->Name() : std::string()) + "不足");
}

void EquipInfoPanel::OnEnable() {
    // data is still null when the panel is enabled before its first Setup.
    if (data) Follow(data);
}

void EquipInfoPanel::OnDisable() { Unfollow(); }

void EquipInfoPanel::Follow(const Data::EquipDataPtr& item) {
    // Setup and OnEnable can both follow the same item. Removing first leaves one subscription, so
    // a level change redraws once.
    item->LevelChanged.Remove(this, &EquipInfoPanel::UpdateView);
    item->LevelChanged.Add(this, &EquipInfoPanel::UpdateView);
}

void EquipInfoPanel::Unfollow() {
    // data stays set, which lets OnEnable follow the same item again.
    if (data) data->LevelChanged.Remove(this, &EquipInfoPanel::UpdateView);
}
