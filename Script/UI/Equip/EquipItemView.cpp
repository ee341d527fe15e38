/*
 * Fills one equipment cell and turns its button clicks into events. Setup gives the item to the
 * EquipView below the cell, finds the buttons and binds them. Each click clears the selection and
 * reports the cell to the listeners; equipping and removing are left to them, while the details
 * click also opens EquipInfoPanel.
 */
#include "Script/UI/Equip/EquipItemView.h"

#include "Engine/Core/GameObject.h"
#include "Script/UI/Equip/EquipInfoPanel.h"
#include "Script/UI/Equip/EquipView.h"

ENGINE_REGISTER_TYPE(EquipItemView)

namespace {

// Null when the node, the child or its Button is missing; Rebind skips such a button, so a
// template may leave some out.
Engine::Ref<Engine::Button> ButtonAt(Engine::Transform* selected, const char* name) {
    Engine::Transform* found = selected ? selected->Find(name) : nullptr;
    return found ? found->GetGameObject().GetComponent<Engine::Button>() : Engine::Ref<Engine::Button>();
}

void Rebind(const Engine::Ref<Engine::Button>& button, EquipItemView* cell, void (EquipItemView::*action)(), bool bind) {
    if (!button) return;
    button->onClick.Clear();
    if (bind) button->onClick.Add(cell, action);
}

} // namespace

void EquipItemView::Setup(const Data::EquipDataPtr& item, bool isInBag) {
    _data = item;
    inBag = isInBag;
    // The search includes inactive children, because EquipView deactivates its own object for an
    // empty cell. Otherwise a cell that was once empty would not find its face for the next item.
    if (Engine::Ref<EquipView> face = GetComponentInChildren<EquipView>(true)) face->Setup(item);
    // Must precede SetButton, which binds the references found here.
    SyncTransforms();
    SetButton(item);
    SetSlot(item);
    // A reused cell does not keep the selection made for its earlier item.
    Select(false);
}

void EquipItemView::SyncTransforms() {
    Engine::Transform* selected = selectedNode();
    btnRemove = ButtonAt(selected, "remove");
    btnInfo = ButtonAt(selected, "info");
    btnEquip = ButtonAt(selected, "add");
}

void EquipItemView::SetButton(const Data::EquipDataPtr& item) {
    // Listeners of an earlier item are dropped too, so an emptied cell cannot act on a stale item.
    const bool real = item && !item->IsNull();
    Rebind(btnInfo, this, &EquipItemView::OnClickInfo, real);
    Rebind(btnRemove, this, &EquipItemView::OnClickRemove, real);
    Rebind(btnEquip, this, &EquipItemView::OnClickEquip, real);
}

void EquipItemView::SetSlot(const Data::EquipDataPtr&) {
    if (Engine::Transform* slot = GetTransform().Find("empty/slot")) slot->GetGameObject().SetActive(false);
}

void EquipItemView::OnClickInfo() {
    Select(false);
    OnInfo.Invoke(this);
    // The item is read after the listeners have run, so if one of them set this cell up again, the
    // panel opens for the new item or not at all.
    if (_data && !_data->IsNull()) EquipInfoPanel::Show(_data, inBag);
}

void EquipItemView::OnClickRemove() {
    Select(false);
    OnRemove.Invoke(this);
}

void EquipItemView::OnClickEquip() {
    Select(false);
    OnEquip.Invoke(this);
}
