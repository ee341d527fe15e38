#include "Script/Data/EquipListData.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "Script/Data/EquipConfig.h"
#include "Script/Data/SaveManager.h"

namespace Data {
namespace {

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
    for (int i = 0; i < searched; ++i)
        if (IsEmptySlot(list[size_t(i)])) return i;
    return -1;
}

int EquipListData::FindIndex(const EquipDataPtr& data) const {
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
    size_t index = size_t(int(config->slot) - 1);
    if (index >= list.size())
        throw std::out_of_range("equipped list " + Name() + " has no slot " + std::to_string(int(config->slot)));
    list[index] = data;
    Manager::SaveManager::Save(*this);
}

EquipDataPtr EquipListData::FindSlotData(const EquipDataPtr& data) const {
    std::optional<Battle::EquipmentSlot> wanted = data ? BodySlot(data) : std::nullopt;
    for (const EquipDataPtr& item : list)
        if (item && BodySlot(item) == wanted) return item;
    return nullptr;
}

void EquipListData::Change(const EquipDataPtr& bag, const EquipDataPtr& equip) {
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

void EquipListData::Clear() {
    for (EquipDataPtr& item : list)
        if (item) item->id.clear();
    Manager::SaveManager::Save(*this);
}

} // namespace Data

ENGINE_REGISTER_TYPE_AS(Data::EquipListData, "EquipListData")
