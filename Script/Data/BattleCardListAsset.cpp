/*
 * Edits the player's deck builds and checks them when a save is read. Reads and edits of cards go
 * through Current(), which picks the build at _currId, and changes are announced by events so that
 * views can follow. For saves, the shape of the content is remembered first, a loaded list is then
 * judged against it, and card ids the content does not know are moved out of their slots and
 * written back on saving.
 */
#include "Script/Data/BattleCardListAsset.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Script/Data/ContentIds.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/ToastManager.h"

namespace Data {

BattleCardCfg& BattleCardListAsset::Current() {
    // Reuses the const overload so the range check exists once; casting const away is sound
    // because this object is not const here.
    return const_cast<BattleCardCfg&>(static_cast<const BattleCardListAsset&>(*this).Current());
}

const BattleCardCfg& BattleCardListAsset::Current() const {
    // The size is cast to int so that a negative index is compared as a signed number and caught.
    if (_currId < 0 || _currId >= int(list.size()))
        throw std::out_of_range("deck build " + std::to_string(_currId) + " does not exist (" +
                                std::to_string(list.size()) + " builds)");
    return list[size_t(_currId)];
}

void BattleCardListAsset::currId(int value) {
    if (value == _currId) return;
    // The new id is stored before saving and before the event, so the file and the listeners both
    // see the new selection.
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
    // Empty slots push null instead of being skipped, so index i here is slot i of cardList;
    // AddCard relies on that.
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
    // Counts the ids stored in the slots, so with sameMax 2 a third copy is refused before a slot
    // is looked for.
    if (GetCardCount(cardInfo->id) >= sameMax) {
        Manager::ToastManager::Instance()->CreatToast("本卡牌已达上阵数量上限");
        return;
    }
    // A slot is free when its info is null, which covers an id the library does not own as well as
    // an empty one. When no slot is free the loop ends without a change or an event.
    for (size_t i = 0; i < infos.size(); ++i) {
        if (infos[i] && !infos[i]->IsNull()) continue;
        Current().cardList[i] = cardInfo->id;
        // The unknown card kept for this slot gives way to the player's choice.
        if (auto kept = _keptAside.find(size_t(_currId)); kept != _keptAside.end()) kept->second.Take(i);
        ListChanged.Invoke();
        return;
    }
}

void BattleCardListAsset::RemoveCard(const CardInfoPtr& cardInfo, int idx) {
    if (!cardInfo) return;
    std::vector<std::string>& cards = Current().cardList;
    if (idx < 0 || idx >= int(cards.size()))
        throw std::out_of_range("deck slot " + std::to_string(idx) + " does not exist");
    // The slot is emptied, not erased, so the other cards keep their positions and the build keeps
    // as many slots as its max.
    cards[size_t(idx)].clear();
    ListChanged.Invoke();
}

void BattleCardListAsset::Edit(bool mode) {
    EditMode = mode;
    editing.Invoke(mode);
}

void BattleCardListAsset::ValidateCurrentId() {
    // Runs after a save is loaded, so that Current() does not throw on a stale index.
    if (_currId >= 0 && _currId < int(list.size())) return;
    Engine::Log::Warning("deck build " + std::to_string(_currId) + " of " + Name() + " does not exist, using build 0");
    _currId = 0;
}

void BattleCardListAsset::FieldsWritten() {
    // Later writes find _content already set, so values loaded from a save cannot widen their own
    // limits.
    if (!_content) _content = Shape{list.size(), sameMax};
}

std::string BattleCardListAsset::SaveProblem(const GameUtility::AssetBase& current) const {
    if (list.empty()) return "no deck build in the list";
    const auto* shipped = dynamic_cast<const BattleCardListAsset*>(&current);
    // Without a recorded content shape the two comparisons are skipped, but the checks on each
    // build below still run.
    if (shipped && shipped->_content) {
        const Shape& content = *shipped->_content;
        // Fewer builds than the content has are accepted; only more are a problem.
        if (list.size() > content.builds)
            return std::to_string(list.size()) + " deck builds (the content has " + std::to_string(content.builds) + ")";
        if (sameMax > content.sameMax) return "sameMax " + std::to_string(sameMax) + " above the content's " + std::to_string(content.sameMax);
    }
    for (std::size_t b = 0; b < list.size(); ++b) {
        const BattleCardCfg& build = list[b];
        const std::string name = "deck build " + std::to_string(b);
        // The static _max is read here as the upper limit, so a build's max must lie in 1 to 8
        // unless that value is changed.
        if (build.max < 1 || build.max > BattleCardCfg::_max) return name + " has max " + std::to_string(build.max);
        if (int(build.cardList.size()) != build.max)
            return name + " has " + std::to_string(build.cardList.size()) + " slots for max " + std::to_string(build.max);
        // Empty slots are passed over because "" may repeat freely. With sameMax 2, an id found
        // three times is reported.
        for (const std::string& id : build.cardList)
            if (!id.empty() && std::count(build.cardList.begin(), build.cardList.end(), id) > sameMax)
                return name + " holds card " + id + " more than " + std::to_string(sameMax) + " times";
    }
    return {};
}

std::vector<std::string> BattleCardListAsset::KeepAsideUnknown(const Engine::Json& fields) {
    // Cleared before any return, so ids kept from an earlier load cannot slip into the next save.
    _keptAside.clear();
    const Engine::Json* saved = KeptEntries::SavedList(fields, "list");
    // Kept ids are filed by build index, so they are taken only when the saved list and the loaded
    // one have the same number of builds.
    if (!saved || saved->size() != list.size()) return {};
    std::vector<std::string> names;
    for (std::size_t b = 0; b < list.size(); ++b) {
        std::vector<std::string>& cards = list[b].cardList;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i].empty() || ContentIds::IsCard(cards[i])) continue;
            // The id must be kept and named before the slot is cleared, which would lose it.
            _keptAside[b].Keep(i, cards[i]);
            names.push_back(cards[i]);
            cards[i].clear();
        }
    }
    return names;
}

void BattleCardListAsset::WriteKeptAside(Engine::Json& fields) const {
    Engine::Json& builds = fields["list"];
    // A build index past the end of the written list is skipped rather than adding a build.
    for (const auto& [b, kept] : _keptAside)
        if (b < builds.size()) kept.FillEmptySlots(builds[b]["cardList"]);
}

} // namespace Data

ENGINE_REGISTER_TYPE_AS(Data::BattleCardListAsset, "BattleCardListAsset")
