#pragma once
#include <cstdint>
#include <vector>

#include "Script/Core/AssetBase.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/SharedRecord.h"

namespace Data {

// The role of an equipment list.
enum class BagType : std::int32_t { 背包 = 0, 玩家背包 = 1 };

// Fixed equipment slots: the bag ("背包") or the equipped items ("装备列表", slot i worn in body slot i+1).
class EquipListData : public GameUtility::AssetBase {
public:
    GameUtility::GameEvent<> ListChanged;
    std::vector<EquipDataPtr> list;
    BagType type = BagType::背包;
    int Max = 0;

    // Stores into the first empty slot of a bag and saves; false when nothing was stored.
    bool AddDrop(const EquipDataPtr& data);
    bool ToBag(const EquipDataPtr& data) { return AddDrop(data); }
    // First empty index among the first min(Max, size) slots, or -1.
    int FindFirstEmptyIndex() const;
    void Remove(const EquipDataPtr& data);
    void ToEquip(const EquipDataPtr& data);
    EquipDataPtr FindSlotData(const EquipDataPtr& data) const;
    void Change(const EquipDataPtr& bag, const EquipDataPtr& equip);
    void LevelUp(const EquipDataPtr& data);
    bool Has(const EquipDataPtr& data) const { return FindIndex(data) >= 0; }
    int FindIndex(const EquipDataPtr& data) const;
    // Empties every slot and saves; nothing calls it.
    void Clear();

    static bool IsEmptySlot(const EquipDataPtr& slot) { return !slot || slot->IsNull(); }

    static void DeclareFields(Engine::FieldList<EquipListData>& f) {
        AssetBase::DeclareFields(f);
        f.Add("list", &EquipListData::list).Add("type", &EquipListData::type).Add("Max", &EquipListData::Max);
    }

private:
    void ChangedAndSave();
};

} // namespace Data
