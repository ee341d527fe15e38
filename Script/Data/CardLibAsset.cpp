/*
 * Keeps the player's owned cards, with ids unique because AddCard looks an id up before appending.
 * List changes raise OnListChanged, while level changes are made through DataManager on the
 * library's own entry. Saves are checked for broken entries, and cards unknown to the content are
 * set aside.
 */
#include "Script/Data/CardLibAsset.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <set>

#include "Script/Data/ContentIds.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SaveManager.h"

namespace Data {

void CardLibAsset::AddCard(const CardInfoPtr& cardInfo) {
    if (!cardInfo || Find(cardInfo->id)) return;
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
    std::erase(cardList, cardInfo);
    OnListChanged.Invoke();
}

void CardLibAsset::LevelUp(const CardInfoPtr& card) {
    bool changed = false;
    if (card && card->level <= 3) {
        CardInfoPtr owned = Find(card->id);
        // The level is read before the call because owned points at the very entry that gets
        // raised. Going from 2 to 3 counts as changed; a card the library does not own never does.
        int before = owned ? owned->level : 0;
        Manager::DataManager::LevelupCard(card->id);
        changed = owned && owned->level != before;
        // Raised on the object passed in, which may be a different one from the library's entry.
        card->OnLevelChanged.Invoke();
    }
    OnListChanged.Invoke();
    // The level-up was paid for, so it must survive a restart.
    if (changed) Manager::SaveManager::Save(*this);
}

} // namespace Data

namespace Data {

std::string CardLibAsset::SaveProblem(const GameUtility::AssetBase&) const {
    std::set<std::string> ids;
    for (const CardInfoPtr& card : cardList) {
        if (!card || card->id.empty()) return "a card without an id";
        if (card->level < 1 || card->level > 4) return "card " + card->id + " at level " + std::to_string(card->level) + " (levels are 1 to 4)";
        // insert reports false in second when the id is already in the set, which exposes the
        // duplicate.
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
