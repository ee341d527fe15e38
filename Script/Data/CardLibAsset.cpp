#include "Script/Data/CardLibAsset.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <set>

#include "Script/Data/ContentIds.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/SaveTransaction.h"

namespace Data {

void CardLibAsset::AddCard(const CardInfoPtr& cardInfo) {
    if (!cardInfo || Find(cardInfo->id)) return;
    Manager::SaveTransaction::Changing(*this);
    cardList.push_back(cardInfo);
    OnListChanged.Invoke();
    Manager::SaveManager::Save(*this);
}

CardInfoPtr CardLibAsset::Find(const std::string& id) const {
    for (const CardInfoPtr& card : cardList)
        if (card && card->id == id) return card;
    return nullptr;
}

void CardLibAsset::RemoveCard(const CardInfoPtr& cardInfo) {
    if (!cardInfo) return;
    Manager::SaveTransaction::Changing(*this);
    std::erase(cardList, cardInfo);
    OnListChanged.Invoke();
}

void CardLibAsset::LevelUp(const CardInfoPtr& card) {
    bool changed = false;
    Manager::SaveTransaction::Changing(*this);
    if (card && card->level <= 3) {
        CardInfoPtr owned = Find(card->id);
        int before = owned ? owned->level : 0;
        Manager::DataManager::LevelupCard(card->id);
        changed = owned && owned->level != before;
        card->OnLevelChanged.Invoke();
    }
    OnListChanged.Invoke();
    // The level-up was paid for, so it must survive a restart.
    if (changed) Manager::SaveManager::Save(*this);
}

std::function<void()> CardLibAsset::RestorePoint() {
    // The very card objects come back, since open panels and cells follow them.
    Engine::Ref<CardLibAsset> self(this);
    return [self, kept = KeptList<CardInfo>(cardList)] {
        if (!self) return;
        kept.Restore(self->cardList, [](CardInfo& card) { card.OnLevelChanged.Invoke(); });
        self->OnListChanged.Invoke();
    };
}

} // namespace Data

namespace Data {

std::string CardLibAsset::SaveProblem(const GameUtility::AssetBase&) const {
    std::set<std::string> ids;
    for (const CardInfoPtr& card : cardList) {
        if (!card || card->id.empty()) return "a card without an id";
        if (card->level < 1 || card->level > 4) return "card " + card->id + " at level " + std::to_string(card->level) + " (levels are 1 to 4)";
        if (!ids.insert(card->id).second) return "card " + card->id + " twice";
    }
    return {};
}

std::vector<std::string> CardLibAsset::KeepAsideUnknown(const Engine::Json& fields) {
    return _keptAside.TakeUnknown(cardList, KeptEntries::SavedList(fields, "cardList"),
                                  [](const CardInfoPtr& card) { return ContentIds::IsCard(card->id); });
}

} // namespace Data

ENGINE_REGISTER_TYPE_AS(Data::CardLibAsset, "CardLibAsset")
ENGINE_REGISTER_TYPE_AS(Data::CardInfoAsset, "CardInfoAsset")
