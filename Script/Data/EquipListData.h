#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Script/Core/AssetBase.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/KeptEntries.h"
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
    std::function<void()> RestorePoint() override;

    static bool IsEmptySlot(const EquipDataPtr& slot) { return !slot || slot->IsNull(); }

    // The kind, the slot count and Max are content; an item is at a level of the table and, when
    // worn, in its own body slot.
    std::string SaveProblem(const GameUtility::AssetBase& current) const override;
    // An item the content does not know leaves play; its slot stays taken until a later version.
    std::vector<std::string> KeepAsideUnknown(const Engine::Json& fields) override;
    void WriteKeptAside(Engine::Json& fields) const override { _keptAside.FillEmptySlots(fields["list"]); }
    // The first write of the fields is the content's: its kind, slot count and Max bound every save.
    void FieldsWritten() override;

    static void DeclareFields(Engine::FieldList<EquipListData>& f) {
        AssetBase::DeclareFields(f);
        f.Add("list", &EquipListData::list).Add("type", &EquipListData::type).Add("Max", &EquipListData::Max);
    }

private:
    void ChangedAndSave();
    // A worn slot about to be filled hands the unknown item it keeps to the bag slot that the new
    // item leaves (or a free one), so nothing is lost.
    void HandKeptItemToBag(std::size_t slot, const EquipDataPtr& incoming);

    struct Shape {
        BagType type;
        std::size_t slots;
        int max;
    };
    std::optional<Shape> _content;
    KeptEntries _keptAside;
};

} // namespace Data
