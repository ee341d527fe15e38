/*
 * Keeps a fixed row of equipment slots, either the bag or the worn items, and saves it after
 * changes. A slot is emptied in place, so removing an item does not shift the others and an index
 * keeps its meaning. Items the content does not know move out of the list into _keptAside under
 * the same index, so code that fills a slot has to consult both. SaveProblem measures a list
 * against the shape FieldsWritten recorded first.
 */
#include "Script/Data/EquipListData.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Script/Data/ContentIds.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/EquipConfig.h"
#include "Script/Data/SaveManager.h"

namespace Data {
namespace {

// Gives no slot both for an empty item and for one whose id has no config.
std::optional<Battle::EquipmentSlot> BodySlot(const EquipDataPtr& item) {
    if (EquipListData::IsEmptySlot(item)) return std::nullopt;
    const Config::EquipCfg* config = item->cfg();
    if (!config) return std::nullopt;
    return config->slot;
}

} // namespace

void EquipListData::ChangedAndSave() {
    ListChanged.Invoke();
    Manager::SaveManager::Save(*this);
}

bool EquipListData::AddDrop(const EquipDataPtr& data) {
    if (type == BagType::玩家背包) return false;
    int index = FindFirstEmptyIndex();
    if (index < 0) return false;
    list[size_t(index)] = data;
    ChangedAndSave();
    return true;
}

int EquipListData::FindFirstEmptyIndex() const {
    int searched = std::min(Max, int(list.size()));
    // A slot with a kept entry looks empty in the list but is still taken, because the entry needs
    // that place when the list is written.
    for (int i = 0; i < searched; ++i)
        if (IsEmptySlot(list[size_t(i)]) && !_keptAside.Holds(size_t(i))) return i;
    return -1;
}

int EquipListData::FindIndex(const EquipDataPtr& data) const {
    // Without this test a null argument would match the first null slot. The search compares
    // pointers, so two items with the same id and level stay distinct.
    if (!data) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == data) return int(i);
    return -1;
}

void EquipListData::Remove(const EquipDataPtr& data) {
    int index = FindIndex(data);
    if (index < 0) return;
    list[size_t(index)] = nullptr;
    ChangedAndSave();
}

void EquipListData::ToEquip(const EquipDataPtr& data) {
    const Config::EquipCfg* config = data ? data->cfg() : nullptr;
    if (!config) throw std::invalid_argument("equipment " + (data ? data->id : std::string("(none)")) + " has no config");
    // Body slots count from 1 and indices from 0, so slot value 2 goes to index 1. A value of 0
    // wraps to a huge index and is caught by the range test.
    size_t index = size_t(int(config->slot) - 1);
    if (index >= list.size())
        throw std::out_of_range("equipped list " + Name() + " has no slot " + std::to_string(int(config->slot)));
    // The kept item moves out first, since a kept entry goes back only into an empty slot and this
    // one is about to be filled.
    if (_keptAside.Holds(index)) HandKeptItemToBag(index, data);
    // The item worn here before simply leaves this list, and ListChanged is not raised; finding it
    // a new place is up to the caller.
    list[index] = data;
    Manager::SaveManager::Save(*this);
}

void EquipListData::HandKeptItemToBag(std::size_t slot, const EquipDataPtr& incoming) {
    EquipListData* bag = Manager::DataManager::BagAsset();
    if (!bag || bag == this) return;
    // The slot the incoming item still occupies is tried first, which works even when the bag is
    // full.
    int index = bag->FindIndex(incoming);
    if (index < 0) index = bag->FindFirstEmptyIndex();
    if (index < 0) {
        // The slot keeps it; the new item is worn over it and the file still holds the old one.
        Engine::Log::Warning("no bag slot for the unknown item in slot " + std::to_string(slot) + " of " + Name());
        return;
    }
    // The caller has checked that `slot` holds an entry, so Take has a value to give; it is taken
    // only now that a bag index is certain.
    bag->_keptAside.Keep(size_t(index), *_keptAside.Take(slot));
    // The bag writes it once the new item has left that slot (or now, into a free one).
    Manager::SaveManager::Save(*bag);
}

void EquipListData::FieldsWritten() {
    if (!_content) _content = Shape{type, list.size(), Max};
}

// Returns the first problem found, or an empty string when there is none. `current` supplies the
// bounds; if it has no recorded shape, only the checks on this list itself run.
std::string EquipListData::SaveProblem(const GameUtility::AssetBase& current) const {
    const auto* shipped = dynamic_cast<const EquipListData*>(&current);
    if (shipped && shipped->_content) {
        const Shape& content = *shipped->_content;
        if (type != content.type) return "list type " + std::to_string(int(type)) + " (this list is " + std::to_string(int(content.type)) + ")";
        // Only growth is refused: against 20 content slots, 18 pass and 21 do not.
        if (list.size() > content.slots)
            return std::to_string(list.size()) + " slots (the content has " + std::to_string(content.slots) + ")";
        if (Max > content.max) return "Max " + std::to_string(Max) + " (the content has " + std::to_string(content.max) + ")";
    }
    if (Max < 0 || Max > int(list.size())) return "Max " + std::to_string(Max) + " for " + std::to_string(list.size()) + " slots";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const EquipDataPtr& item = list[i];
        // Tests the id alone, because IsEmptySlot would also skip an item at level 0 or 5 and hide
        // the bad level from the next check.
        if (!item || item->id.empty()) continue;
        if (item->level < 1 || item->level > 4)
            return "equipment " + item->id + " at level " + std::to_string(item->level) + " (levels are 1 to 4)";
        std::optional<Battle::EquipmentSlot> worn = BodySlot(item);
        // A worn item of body slot 3 must stand at index 2. An item without a config has no known
        // slot and passes.
        if (type == BagType::玩家背包 && worn && size_t(int(*worn) - 1) != i)
            return "equipment " + item->id + " worn in slot " + std::to_string(i) + ", not its own";
    }
    return {};
}

std::vector<std::string> EquipListData::KeepAsideUnknown(const Engine::Json& fields) {
    _keptAside.Clear();
    const Engine::Json* saved = KeptEntries::SavedList(fields, "list");
    // The saved array and the list are read by the same index below, so nothing is set aside
    // unless their sizes agree.
    if (!saved || saved->size() != list.size()) return {};
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IsEmptySlot(list[i]) || ContentIds::IsEquip(list[i]->id)) continue;
        // Keeps the saved JSON rather than the parsed item, so fields that EquipData does not
        // declare survive as well.
        _keptAside.Keep(i, (*saved)[i]);
        list[i] = nullptr;
    }
    return _keptAside.Names();
}

EquipDataPtr EquipListData::FindSlotData(const EquipDataPtr& data) const {
    // Matches by body slot, not by identity, so a weapon from the bag finds the weapon already
    // worn.
    std::optional<Battle::EquipmentSlot> wanted = data ? BodySlot(data) : std::nullopt;
    for (const EquipDataPtr& item : list)
        if (item && BodySlot(item) == wanted) return item;
    return nullptr;
}

void EquipListData::Change(const EquipDataPtr& bag, const EquipDataPtr& equip) {
    // The same pair of arguments suits both lists: the bag looks for `bag` and puts `equip` in its
    // place, and the worn list does the reverse.
    const EquipDataPtr& held = type == BagType::玩家背包 ? equip : bag;
    const EquipDataPtr& replacement = type == BagType::玩家背包 ? bag : equip;
    int index = FindIndex(held);
    if (index < 0) return;
    list[size_t(index)] = replacement;
    ChangedAndSave();
}

void EquipListData::LevelUp(const EquipDataPtr& data) {
    if (data && data->level <= 3) {
        ++data->level;
        data->LevelChanged.Invoke(*data);
    }
    ChangedAndSave();
}

// Clearing the id makes an item null in place, so whoever shares the object sees it emptied too.
// Kept entries are left alone.
void EquipListData::Clear() {
    for (EquipDataPtr& item : list)
        if (item) item->id.clear();
    Manager::SaveManager::Save(*this);
}

} // namespace Data

ENGINE_REGISTER_TYPE_AS(Data::EquipListData, "EquipListData")
