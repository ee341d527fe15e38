/*
 * Turns one fighter's buffs into icon cells while avoiding needless rebuilds. Update finds the
 * fighter by name and calls UpdateList, which compares the buffs with those it last read. Only
 * after a difference does FormatBuffList merge them into one row for each id, and only a changed
 * result goes through buffList to rebuild the cells. Rows point at the asset's own records, whose
 * stack field is shared working storage, so it is rewritten even when the buffs are unchanged.
 */
#include "Script/UI/Hud/BuffListUI.h"
#include <algorithm>
#include <string>
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Audience.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Script/UI/ListUIHelper.h"

ENGINE_REGISTER_TYPE(BuffListUI)

namespace {

// Vulnerability counts at most this many stacks however many casters gave it.
constexpr int kVulnerableCap = 5;

Config::BuffInfo* RowFor(const BuffListUI::Rows& rows, const std::string& id) {
    auto found = std::find_if(rows.begin(), rows.end(), [&id](const Config::BuffInfo* row) { return row->id == id; });
    return found == rows.end() ? nullptr : *found;
}

template <typename T>
Engine::Ref<T> Part(Engine::Transform& node, const char* name) {
    // A missing child gives a null reference, which callers test, so a cell template may lack a
    // part.
    Engine::Transform* found = node.Find(name);
    return found ? found->GetGameObject().GetComponent<T>() : Engine::Ref<T>();
}

} // namespace

void BuffListUI::Update() {
    // The rows' stacks are written for the cells alone, which nobody sees then.
    if (!Engine::Audience::Present() || Battle::SceneVariants::IsPause() || !playerObject) return;
    // The lookup is repeated each frame until the fighter exists, then its result is kept.
    if (!playerState) playerState = Battle::SceneVariants::GetActor(playerObject->Name());
    if (playerState) UpdateList();
}

void BuffListUI::buffList(Rows rows) {
    if (&rows == &_buffList) return;
    _buffList = std::move(rows);
    // Rows given from outside make _shown stale, so the next UpdateList must do a full pass.
    // UpdateList sets the flag again after its own call.
    _everShown = false;
    UpdateListUI();
}

bool BuffListUI::SameBuffsAsBefore() const {
    if (!_everShown || playerState.Get() != _readFighter || buffListAsset.Get() != _readAsset) return false;
    const std::vector<Battle::BuffObjRef>& buffs = playerState->buffs;
    if (buffs.size() != _readBuffs.size()) return false;
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const ReadBuff& read = _readBuffs[i];
        // An address alone could belong to a new buff placed where an old one was, so stack and id
        // are compared too. Order counts, as it decides the order of the rows.
        if (buffs[i].get() != read.buff || buffs[i]->stack != read.stack || buffs[i]->model.id != read.id) return false;
    }
    return true;
}

void BuffListUI::RememberBuffs() {
    _readFighter = playerState.Get();
    _readAsset = buffListAsset.Get();
    _readBuffs.clear();
    if (!_readFighter) return;
    for (const Battle::BuffObjRef& buff : _readFighter->buffs) _readBuffs.push_back({buff.get(), buff->stack, buff->model.id});
}

void BuffListUI::UpdateList() {
    // The records are shared with other lists that write their own stacks into them; the rows made
    // from the same buffs are the same, so only the stacks are written back.
    if (SameBuffsAsBefore()) {
        // _shown holds pointers to const, but the asset's records themselves are not const, so
        // writing through the cast is allowed.
        for (const auto& [row, stack] : _shown) const_cast<Config::BuffInfo*>(row)->stack = stack;
        return;
    }
    RememberBuffs();
    _buffList.clear();
    Rows rows = FormatBuffList();
    std::vector<std::pair<const Config::BuffInfo*, int>> shown;
    shown.reserve(rows.size());
    // The stacks are copied out because the records may be overwritten before the next comparison.
    for (const Config::BuffInfo* row : rows) shown.emplace_back(row, row->stack);
    // Filling the same cells with the same rows again would change nothing.
    if (_everShown && shown == _shown) {
        // _buffList was cleared above, so the rows are stored again even though the cells stay as
        // they are.
        _buffList = std::move(rows);
        return;
    }
    buffList(std::move(rows));
    _everShown = true;
    _shown = std::move(shown);
}

BuffListUI::Rows BuffListUI::FormatBuffList() {
    Rows rows;
    if (!playerState) return rows;
    for (const Battle::BuffObjRef& buff : playerState->buffs) {
        const std::string& id = buff->model.id;
        if (Config::BuffInfo* row = RowFor(rows, id)) {
            // Several buffs with one id add up in a single row. For the capped id, 3 and 4 make 7,
            // which is cut to 5.
            row->stack += buff->stack;
            if (id == "易伤") row->stack = std::min(row->stack, kVulnerableCap);
        } else if (Config::BuffInfo* record = FindRecord(id)) {
            // Assigned, not added, because the shared record still holds the stack of an earlier
            // pass. Buffs without a record get no row.
            record->stack = buff->stack;
            rows.push_back(record);
        }
    }
    return rows;
}

Config::BuffInfo* BuffListUI::FindRecord(const std::string& id) const {
    if (!buffListAsset) return nullptr;
    std::vector<Config::BuffInfo>& records = buffListAsset->list;
    // The asset, the address of its storage and its size together identify the indexed list; a
    // change in one of them rebuilds the index.
    if (buffListAsset.Get() != _indexedAsset || records.data() != _indexedList || records.size() != _indexedSize) {
        _recordIndex.clear();
        _indexedAsset = buffListAsset.Get();
        // emplace ignores an id that is already present, so the first of several equal records
        // wins.
        for (std::size_t i = 0; i < records.size(); ++i) _recordIndex.emplace(records[i].id, i);
        _indexedList = records.data();
        _indexedSize = records.size();
    }
    auto found = _recordIndex.find(id);
    return found == _recordIndex.end() ? nullptr : &records[found->second];
}

void BuffListUI::UpdateListUI() {
    if (!list || list->ChildCount() == 0) {
        // Logged once for each widget, since this can be reached again with every change of buffs.
        if (!_reportedNoTemplate) Engine::Log::Error("buff list '" + GetGameObject().Name() + "' has no cell template");
        _reportedNoTemplate = true;
        return;
    }
    Manager::ListUIHelper::CreateListView(*list, *list->GetChild(0), int(_buffList.size()),
                                          [this](Engine::Transform& node, int index) { ItemCallback(node, index); }, true);
}

void BuffListUI::ItemCallback(Engine::Transform& node, int index) {
    // at() throws on an index outside the rows, instead of reading past the end.
    const Config::BuffInfo& row = *_buffList.at(size_t(index));
    if (Engine::Ref<Engine::Image> icon = Part<Engine::Image>(node, "icon")) icon->sprite = row.icon;
    if (Engine::Ref<Engine::Text> stack = Part<Engine::Text>(node, "stack")) stack->text = std::to_string(row.stack);
}
