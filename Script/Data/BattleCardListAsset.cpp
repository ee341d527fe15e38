#include "Script/Data/BattleCardListAsset.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/ToastManager.h"

namespace Data {

BattleCardCfg& BattleCardListAsset::Current() {
    return const_cast<BattleCardCfg&>(static_cast<const BattleCardListAsset&>(*this).Current());
}

const BattleCardCfg& BattleCardListAsset::Current() const {
    if (_currId < 0 || _currId >= int(list.size()))
        throw std::out_of_range("deck build " + std::to_string(_currId) + " does not exist (" +
                                std::to_string(list.size()) + " builds)");
    return list[size_t(_currId)];
}

void BattleCardListAsset::currId(int value) {
    if (value == _currId) return;
    _currId = value;
    Manager::SaveManager::Save(*this);
    OnSelectedIdChanged.Invoke(value);
}

bool BattleCardListAsset::HasCard() const {
    const auto& cards = Cards();
    return std::any_of(cards.begin(), cards.end(), [](const std::string& id) { return !id.empty(); });
}

bool BattleCardListAsset::HasEnoughCards() const {
    const auto& cards = Cards();
    return std::all_of(cards.begin(), cards.end(), [](const std::string& id) { return !id.empty(); });
}

std::vector<CardInfoPtr> BattleCardListAsset::CardInfos() const {
    std::vector<CardInfoPtr> infos;
    for (const std::string& id : Cards()) infos.push_back(id.empty() ? nullptr : Manager::DataManager::GetCardInfo(id));
    return infos;
}

int BattleCardListAsset::FindIdx(const CardInfoPtr& info) const { return FindIdx(CardInfos(), info); }

int BattleCardListAsset::FindIdx(const std::vector<CardInfoPtr>& infos, const CardInfoPtr& info) {
    if (!info) return -1;
    for (size_t i = 0; i < infos.size(); ++i)
        if (infos[i] && infos[i]->id == info->id) return int(i);
    return -1;
}

int BattleCardListAsset::GetCardCount(const std::string& card) const {
    const auto& cards = Cards();
    return int(std::count(cards.begin(), cards.end(), card));
}

void BattleCardListAsset::AddCard(const CardInfoPtr& cardInfo) {
    if (!cardInfo) return;
    std::vector<CardInfoPtr> infos = CardInfos();
    if (GetCardCount(cardInfo->id) >= sameMax) {
        Manager::ToastManager::Instance()->CreatToast("本卡牌已达上阵数量上限");
        return;
    }
    for (size_t i = 0; i < infos.size(); ++i) {
        if (infos[i] && !infos[i]->IsNull()) continue;
        Current().cardList[i] = cardInfo->id;
        ListChanged.Invoke();
        return;
    }
}

void BattleCardListAsset::RemoveCard(const CardInfoPtr& cardInfo, int idx) {
    if (!cardInfo) return;
    std::vector<std::string>& cards = Current().cardList;
    if (idx < 0 || idx >= int(cards.size()))
        throw std::out_of_range("deck slot " + std::to_string(idx) + " does not exist");
    cards[size_t(idx)].clear();
    ListChanged.Invoke();
}

void BattleCardListAsset::Edit(bool mode) {
    EditMode = mode;
    editing.Invoke(mode);
}

void BattleCardListAsset::ValidateCurrentId() {
    if (_currId >= 0 && _currId < int(list.size())) return;
    Engine::Log::Warning("deck build " + std::to_string(_currId) + " of " + Name() + " does not exist, using build 0");
    _currId = 0;
}

} // namespace Data

ENGINE_REGISTER_TYPE_AS(Data::BattleCardListAsset, "BattleCardListAsset")
