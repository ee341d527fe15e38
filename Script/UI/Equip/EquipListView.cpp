/*
 * Draws the bag or the equipped slots, as type says, and moves items between the two. While
 * enabled, the view listens to both lists and redraws through UpdateList, which also connects the
 * cells' events to OnEquip and OnRemove. Those handlers change the lists inside one
 * ProgressSaving::Apply and leave the redraw to ListChanged.
 */
#include "Script/UI/Equip/EquipListView.h"

#include "Engine/Core/GameObject.h"
#include "Script/Data/DataManager.h"
#include "Script/UI/Common/ProgressSaving.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/ToastManager.h"

ENGINE_REGISTER_TYPE(EquipListView)

using Manager::DataManager;

namespace {

constexpr int kEquippedSlots = 5;

bool IsItem(const Data::EquipDataPtr& item) { return !Data::EquipListData::IsEmptySlot(item); }

} // namespace

std::vector<Data::EquipDataPtr> EquipListView::GetList() const {
    switch (type) {
    case Data::BagType::背包: return DataManager::BagEquips();
    case Data::BagType::玩家背包: return DataManager::Equips();
    }
    return {};
}

// The number of cells to draw, not of items held. A type that matches neither case gives 0 here
// and an empty list in GetList.
int EquipListView::GetMax() const {
    switch (type) {
    case Data::BagType::背包: return DataManager::BagMax();
    case Data::BagType::玩家背包: return kEquippedSlots;
    }
    return 0;
}

void EquipListView::OnEnable() {
    for (Data::EquipListData* list : {DataManager::EquipListAsset(), DataManager::BagAsset()}) {
        // Removing before adding leaves one subscription per list, however often the view is
        // enabled.
        list->ListChanged.Remove(this, &EquipListView::UpdateList);
        list->ListChanged.Add(this, &EquipListView::UpdateList);
    }
}

void EquipListView::OnDisable() {
    for (Data::EquipListData* list : {DataManager::EquipListAsset(), DataManager::BagAsset()})
        list->ListChanged.Remove(this, &EquipListView::UpdateList);
}

void EquipListView::UpdateList() {
    if (!listRoot || !cellTemplate) return;
    const std::vector<Data::EquipDataPtr> items = GetList();
    const bool inBag = type == Data::BagType::背包;
    // Draws a cell for every slot, so free slots stay visible. With five equipped slots and a list
    // of two entries, cells 0 and 1 get the items and cells 2 to 4 get null.
    Manager::ListUIHelper::CreateListView(*listRoot, *cellTemplate, GetMax(), [&](Engine::Transform& cell, int i) {
        Engine::Ref<EquipItemView> view = cell.GetGameObject().GetComponent<EquipItemView>();
        if (!view) return;
        view->Setup(size_t(i) < items.size() ? items[size_t(i)] : nullptr, inBag);
        // OnItemSelect belongs to the base class, so the event gets a pointer of that type, and
        // the same one for Remove and Add.
        SelectorList<EquipItemView>* selector = this;
        // A redraw may meet cells that are already connected. Each handler is removed before it is
        // added, or one click would move an item or report a selection twice.
        view->OnSelected.Remove(selector, &SelectorList<EquipItemView>::OnItemSelect);
        view->OnSelected.Add(selector, &SelectorList<EquipItemView>::OnItemSelect);
        view->OnEquip.Remove(this, &EquipListView::OnEquip);
        view->OnEquip.Add(this, &EquipListView::OnEquip);
        view->OnRemove.Remove(this, &EquipListView::OnRemove);
        view->OnRemove.Add(this, &EquipListView::OnRemove);
    }, true);
}

void EquipListView::OnEquip(EquipItemView* view) {
    Data::EquipDataPtr bagItem = view ? view->data() : nullptr;
    Data::EquipListData* bag = DataManager::BagAsset();
    Data::EquipListData* equipped = DataManager::EquipListAsset();
    // Has turns away an item that has left the bag since the cell was drawn, and also a click on a
    // cell of the equipped list.
    if (!IsItem(bagItem) || !bag->Has(bagItem)) return;
    // Both lists are saved as one change, so an item is never in both or in neither.
    Manager::ProgressSaving::Apply([&] {
        // The worn item is looked up before either list changes. When there is one, both lists get
        // the same pair for the swap; otherwise the item simply moves from the bag to its slot.
        if (Data::EquipDataPtr worn = equipped->FindSlotData(bagItem)) {
            equipped->Change(bagItem, worn);
            bag->Change(bagItem, worn);
            return;
        }
        equipped->ToEquip(bagItem);
        bag->Remove(bagItem);
    });
}

void EquipListView::OnRemove(EquipItemView* view) {
    Data::EquipDataPtr item = view ? view->data() : nullptr;
    Data::EquipListData* bag = DataManager::BagAsset();
    Data::EquipListData* equipped = DataManager::EquipListAsset();
    // The counterpart of the check in OnEquip: an item that is not worn, such as one shown in a
    // bag cell, is left where it is.
    if (!IsItem(item) || !equipped->Has(item)) return;
    // Taking it off with no free bag slot would lose it.
    if (bag->FindFirstEmptyIndex() < 0) {
        Manager::ToastManager::Instance()->CreatToast(BagFullToast);
        return;
    }
    Manager::ProgressSaving::Apply([&] {
        equipped->Remove(item);
        bag->ToBag(item);
    });
}
