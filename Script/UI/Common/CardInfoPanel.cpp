/*
 * Shows a card's text for its current and next level and lets the player pay to raise it. Show and
 * ShowInfo hand the card and a flag to OnStart, and Setup draws the view; with the flag set, the
 * card's level event redraws it through SetView. A level-up click checks the funds, asks for
 * confirmation and checks again before the level and the balance change.
 */
#include "Script/UI/Common/CardInfoPanel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Script/Data/DataManager.h"
#include "Script/Data/SkillAsset.h"
#include "Script/UI/Common/ProgressSaving.h"
#include "Script/UI/ToastManager.h"
#include "Script/UI/UILayer.h"
#include "Script/UI/Common/ConfirmPanel.h"

ENGINE_REGISTER_TYPE(CardInfoPanel)

CardInfoPanel* CardInfoPanel::Show(const Data::CardInfoPtr& cardInfo, bool isPlayer) {
    return Manager::UILayer::GetTipLayer().PushUi<CardInfoPanel>(Template, {cardInfo, isPlayer});
}

CardInfoPanel* CardInfoPanel::ShowInfo(Manager::UIBase* parent, const Data::CardInfoPtr& cardInfo, bool isPlayer) {
    if (!parent) return nullptr;
    return parent->PushUi<CardInfoPanel>(Template, {cardInfo, isPlayer});
}

void CardInfoPanel::OnStart(const Engine::AnyArray& args) {
    // Arguments are read by position and type, so they must match the lists built in Show and
    // ShowInfo.
    const Data::CardInfoPtr& card = args.at(0).Get<Data::CardInfoPtr>();
    const bool isPlayer = args.at(1).Get<bool>();
    Setup(card, isPlayer);
}

void CardInfoPanel::Setup(const Data::CardInfoPtr& card, bool show) {
    cardInfo = card;
    if (!cardInfo) throw std::runtime_error("CardInfoPanel: no card to show");
    _follows = show;
    if (show) Follow();
    SetView();
    // Must follow SetView, which can switch the cost on; with show false it has to be hidden last.
    UpdateDisplay(show);
}

void CardInfoPanel::SetView() {
    cardView->SetupAsync(cardInfo);
    cardName->text = cardInfo->id;
    const int level = Level();
    Config::SkillAsset* skill = cardInfo->skill();
    if (!skill) throw std::runtime_error("CardInfoPanel: no skill config for the card " + cardInfo->id);
    std::string text = "当前：\n" + skill->FormatDesc(level) + skill->GetTimeText(level) + skill->GetCostText(level);
    // Level 3 still gets a preview of level 4; from level 4 on only the current text is shown.
    if (level <= 3)
        text += "\n\n下一级：\n" + skill->FormatDesc(level + 1) + skill->GetTimeText(level + 1) + skill->GetCostText(level + 1);
    desc->text = text;
    // SetView runs again after each followed level change, so the old listener is cleared to keep
    // one click from counting twice.
    btnLevelup->onClick.Clear();
    btnLevelup->onClick.Add(this, &CardInfoPanel::OnClickLevelup);
    btnLevelup->GetGameObject().SetActive(Manager::DataManager::GetCardInfo(cardInfo->id) != nullptr && CanLevelUp());
    SetCost();
}

void CardInfoPanel::UpdateDisplay(bool show) {
    cost->GetGameObject().SetActive(show);
    if (Engine::Transform* row = btnLevelup->GetTransform().Parent()) row->GetGameObject().SetActive(show);
}

void CardInfoPanel::SetCost() {
    const int price = GetCost();
    cost->Setup(costCfg.Get(), price);
    cost->GetGameObject().SetActive(price != 0);
}

// Entry 0 is the price of leaving level 1. With prices {10, 20}, level 1 costs 10, level 2 costs
// 20, and level 3 or a level below 1 gives 0.
int CardInfoPanel::GetCost() const {
    const std::vector<int>& prices = levelUpConfig->cost;
    const int level = Level();
    if (int(prices.size()) < level || level < 1) return 0;
    return prices[std::size_t(level - 1)];
}

// With two prices, level 2 can still rise and level 3 cannot.
bool CardInfoPanel::CanLevelUp() const { return Level() <= int(levelUpConfig->cost.size()); }

void CardInfoPanel::OnClickLevelup() {
    const int price = GetCost();
    if (!HasEnough(price)) return ToastShortFunds();
    // The panel may be gone when the popup answers, so the callback holds a Ref it can test
    // instead of a bare this.
    Engine::Ref<CardInfoPanel> self(this);
    ConfirmPanel::Show(btnLevelup->GetTransform(), [self](bool ok) {
        if (ok && self) self->LevelUpConfirmed();
    });
}

void CardInfoPanel::LevelUpConfirmed() {
    // A level-up or a payment elsewhere may have happened while the popup was open.
    if (!CanLevelUp()) return;
    // Taken before the level rises, because GetCost depends on the current level.
    const int price = GetCost();
    if (!HasEnough(price)) return ToastShortFunds();
    // The level and its payment are saved together or not at all.
    Manager::ProgressSaving::Apply([&] {
        Manager::DataManager::CardLib()->LevelUp(cardInfo);
        res->value(std::max(0, res->value() - price));
    });
}

bool CardInfoPanel::HasEnough(int price) const { return res->value() >= price; }

void CardInfoPanel::ToastShortFunds() const { Manager::ToastManager::Instance()->CreatToast(res->Name() + "不足"); }

void CardInfoPanel::Follow() {
    cardInfo->OnLevelChanged.Remove(this, &CardInfoPanel::SetView);
    cardInfo->OnLevelChanged.Add(this, &CardInfoPanel::SetView);
}

// Level changes are not heard while the panel is disabled, so it subscribes again and redraws.
// Before Setup has stored a card this does nothing.
void CardInfoPanel::OnEnable() {
    if (_follows && cardInfo) {
        Follow();
        SetView();
    }
}

void CardInfoPanel::OnDisable() {
    if (cardInfo) cardInfo->OnLevelChanged.Remove(this, &CardInfoPanel::SetView);
}
