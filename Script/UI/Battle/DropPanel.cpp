/*
 * Shows what a level drops as a list of cards and a list of equipment. Show pushes the panel's
 * prefab, and OnStart runs Setup, which applies the drop and then fills both lists. The drops
 * themselves are worked out in LevelDrops, to which this class hands its level data and
 * configuration.
 */
#include "Script/UI/Battle/DropPanel.h"

#include "Engine/Core/GameObject.h"
#include "Script/UI/CardView.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/Equip/EquipView.h"
#include "Script/UI/Battle/LevelDrops.h"

ENGINE_REGISTER_TYPE(DropPanel)

namespace {

// One cell per entry under the list, its first child the template; each cell's face of type View shows its entry.
template <typename View, typename Entry, typename Fill>
void FillList(const Engine::Ref<Engine::RectTransform>& parent, const std::vector<Entry>& entries, Fill fill) {
    // Child 0 serves as the template, so a parent without children has to be turned away before it
    // is fetched.
    if (!parent || parent->ChildCount() == 0) return;
    Manager::ListUIHelper::CreateListView(*parent, *parent->GetChild(0), int(entries.size()), [&](Engine::Transform& cell, int i) {
        if (Engine::Ref<View> view = cell.GetGameObject().GetComponentInChildren<View>(true)) fill(*view, entries[size_t(i)]);
    }, true);
}

} // namespace

DropPanel* DropPanel::Show(Manager::UIBase& parent) { return parent.PushUi<DropPanel>("Prefabs/UI/drop-panel"); }

void DropPanel::OnStart(const Engine::AnyArray&) { Setup(); }

void DropPanel::Setup() {
    // Runs on each call of Setup, ahead of the lists being read.
    ApplyDrop();
    SetCardList();
    SetEquipList();
}

void DropPanel::ApplyDrop() { LevelDrops::ApplyDrop(levelListData.Get(), levelListConfig.Get()); }

std::vector<Data::CardInfoPtr> DropPanel::GetCardList() const { return LevelDrops::GetCardList(levelListConfig.Get(), cardConfig.Get()); }

void DropPanel::SetCardList() {
    FillList<Manager::CardView>(cardsParent, GetCardList(), [](Manager::CardView& view, const Data::CardInfoPtr& card) { view.SetupAsync(card); });
}

std::vector<Data::EquipDataPtr> DropPanel::GetEquipList() const { return LevelDrops::GetEquipList(levelListConfig.Get()); }

void DropPanel::SetEquipList() {
    FillList<EquipView>(equipsParent, GetEquipList(), [](EquipView& view, const Data::EquipDataPtr& item) { view.Setup(item); });
}

// Setup does not call this; it takes the same two data objects as ApplyDrop.
void DropPanel::AppleProp() { LevelDrops::AppleProp(levelListData.Get(), levelListConfig.Get()); }
