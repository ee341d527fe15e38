/*
 * Keeps the deck row and the card library on screen in step with the deck builds and the owned
 * cards. Awake binds the buttons, OnEnable subscribes to the two data assets and Start draws
 * everything once. After that a change of list, selected build or edit mode ends in UpdateList,
 * which refills both lists from the data. Add and remove clicks in the cells go to the builds, and
 * only while edit mode is on.
 */
#include "Script/UI/CardPanel/CardPanel.h"

#include "Engine/Core/GameObject.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/Common/ProgressSaving.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/Common/CardInfoPanel.h"
#include "Script/UI/Common/DetailsInfoPanel.h"
#include "Script/UI/Common/UIGrayGroup.h"

ENGINE_REGISTER_TYPE(CardPanel)

using Manager::DataManager;

namespace {

Engine::GameObject* Child(Engine::Transform& parent, const char* path) {
    Engine::Transform* found = parent.Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

void SetChildActive(Engine::Transform& parent, const char* path, bool active) {
    if (Engine::GameObject* child = Child(parent, path)) child->SetActive(active);
}

// A null object or one without a Button is skipped, so callers can pass the result of Child
// unchecked.
void BindButton(Engine::GameObject* object, CardPanel* panel, void (CardPanel::*action)()) {
    Engine::Ref<Engine::Button> button = object ? object->GetComponent<Engine::Button>() : Engine::Ref<Engine::Button>();
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(panel, action);
}

// Removes a member handler before adding it, so a reused cell holds it once.
template <typename E, typename C, typename F>
void Rebind(E& event, C* target, F handler) {
    event.Remove(target, handler);
    event.Add(target, handler);
}

} // namespace

void CardPanel::Awake() {
    if (listParent) {
        BindButton(Child(*listParent, "btn-edit"), this, &CardPanel::OnClickEdit);
        BindButton(Child(*listParent, "btn-save"), this, &CardPanel::OnClickSave);
    }
    if (detailButton) BindButton(&detailButton->GetGameObject(), this, &CardPanel::OnClickDetialInfo);
}

void CardPanel::OnEnable() { Subscribe(true); }

void CardPanel::OnDisable() { Subscribe(false); }

// The removals run in both directions, so enabling twice still leaves one handler per event. An
// event added below needs its removal above as well, or a disabled panel would go on receiving it.
void CardPanel::Subscribe(bool on) {
    Data::BattleCardListAsset* builds = DataManager::BuildCardData();
    Data::CardLibAsset* library = DataManager::CardLib();
    builds->ListChanged.Remove(this, &CardPanel::UpdateList);
    builds->OnSelectedIdChanged.Remove(this, &CardPanel::OnSelectedIdChanged);
    builds->editing.Remove(this, &CardPanel::OnEditLeft);
    library->OnListChanged.Remove(this, &CardPanel::UpdateList);
    if (!on) return;
    builds->ListChanged.Add(this, &CardPanel::UpdateList);
    builds->OnSelectedIdChanged.Add(this, &CardPanel::OnSelectedIdChanged);
    builds->editing.Add(this, &CardPanel::OnEditLeft);
    library->OnListChanged.Add(this, &CardPanel::UpdateList);
}

void CardPanel::Start() {
    UpdateEdit();
    UpdateLib();
    // The counter is filled here; UpdateList covers only the two card lists.
    UpdateCollection();
}

void CardPanel::OnClickEdit() { DataManager::BuildCardData()->Edit(true); }

void CardPanel::OnClickSave() {
    // Unsaved, the editor stays open with the edit, so the player can save it again.
    Manager::ProgressSaving::Apply([] {
        DataManager::BuildCardData()->Edit(false);
        Manager::SaveManager::Save(*DataManager::CardLib());
        Manager::SaveManager::Save(*DataManager::BuildCardData());
    });
    // Runs once Apply has returned, so the buttons and cells show whichever edit mode it left in
    // force.
    UpdateEdit();
    UpdateLib();
}

void CardPanel::OnClickDetialInfo() { DetailsInfoPanel::Show(); }

void CardPanel::UpdateList() {
    UpdateEdit();
    UpdateLib();
}

// The argument is not needed: UpdateEdit and UpdateLib read EditMode from the builds themselves.
void CardPanel::OnEditLeft(bool) { UpdateList(); }

void CardPanel::OnSelectedIdChanged(int) { UpdateList(); }

// Without a list parent there is nothing to draw, but a parent that lacks its "list" row throws.
void CardPanel::UpdateEdit() {
    if (!listParent) return;
    Data::BattleCardListAsset* builds = DataManager::BuildCardData();
    UpdateMode(*listParent, builds->EditMode);
    Engine::Transform* row = listParent->Find("list");
    if (!row) throw std::runtime_error("card panel has no deck row \"list\"");
    _SetupList(*row, builds->CardInfos(), builds->EditMode);
}

// The four children work as two opposite pairs, so exactly one of "btn-edit" and "btn-save" is
// switched on when both exist.
void CardPanel::UpdateMode(Engine::Transform& parent, bool editMode) {
    SetChildActive(parent, "edit", editMode);
    SetChildActive(parent, "btn-save", editMode);
    SetChildActive(parent, "normal", !editMode);
    SetChildActive(parent, "btn-edit", !editMode);
}

void CardPanel::_SetupList(Engine::Transform& parent, const std::vector<Data::CardInfoPtr>& list, bool editMode) {
    if (!cellTemplate) return;
    // The row has one cell per slot, not per card. With a Max() of 8 and 3 cards in the list,
    // cells 0 to 2 get cards and cells 3 to 7 get null, which Setup shows as empty slots.
    Manager::ListUIHelper::CreateListView(parent, *cellTemplate, DataManager::BuildCardData()->Max(), [&](Engine::Transform& t, int i) {
        Engine::Ref<BattleCardUI> cell = t.GetGameObject().GetComponent<BattleCardUI>();
        if (!cell) return;
        const Data::CardInfoPtr card = size_t(i) < list.size() ? list[size_t(i)] : nullptr;
        cell->Setup(card, i);
        // Handlers that a reused cell keeps from an earlier card can stay, because BattleCardUI
        // reports neither selection nor removal when it holds no card.
        if (!BattleCardUI::IsValid(card)) return;
        cell->Select(editMode);
        Rebind(cell->OnSelected, this, &CardPanel::OnCardSelected);
        Rebind(cell->OnRemove, this, &CardPanel::OnCardRemove);
    }, true);
}

void CardPanel::UpdateLib() {
    if (!libParent || !cellTemplate) return;
    // Cells follow the order of this id list, which may name cards the player does not own;
    // SetLibCell tells the two kinds apart.
    const std::vector<std::string>& ids = DataManager::Cards();
    const bool editMode = DataManager::BuildCardData()->EditMode;
    Manager::ListUIHelper::CreateListView(*libParent, *cellTemplate, int(ids.size()), [&](Engine::Transform& t, int i) {
        if (Engine::Ref<BattleCardUI> cell = t.GetGameObject().GetComponent<BattleCardUI>()) SetLibCell(*cell, ids[size_t(i)], editMode);
    }, true);
}

// An owned card can be added in edit mode; a card not owned shows grey at level 1 and never offers "add".
void CardPanel::SetLibCell(BattleCardUI& cell, const std::string& id, bool editMode) {
    Data::CardInfoPtr owned = DataManager::GetCardInfo(id);
    // An owned card is passed as the shared record, so the cell hears its level changes. A card
    // not owned gets a fresh level 1 record, made anew at each refill. The -1 marks a cell outside
    // the deck row.
    cell.Setup(owned ? owned : std::make_shared<Data::CardInfo>(id, 1), -1);
    Engine::Ref<UIGrayGroup> grey = cell.GetComponentInChildren<UIGrayGroup>(true);
    if (owned) {
        // Deck and library cells share one template whose overlay has both buttons, so the library
        // switches "remove" off. Outside edit mode this can wait, as the cell is then not
        // selected.
        if (editMode) {
            SetChildActive(cell.GetTransform(), "selected/add", true);
            SetChildActive(cell.GetTransform(), "selected/remove", false);
        }
        if (grey) grey->SetNormal();
        cell.Select(BattleCardUI::IsValid(owned) && editMode);
    } else {
        if (grey) grey->SetGray();
        cell.Select(false);
    }
    Rebind(cell.OnSelected, this, &CardPanel::OnCardSelected);
    Rebind(cell.OnAdd, this, &CardPanel::OnCardAdd);
}

// Owned cards over configured ones: 12 entries in Libs() and 40 in the config give "12/40".
void CardPanel::UpdateCollection() {
    if (collectionText)
        collectionText->text = std::to_string(DataManager::Libs().size()) + "/" + std::to_string(Manager::ConfigManager::Cards().size());
}

void CardPanel::OnCardSelected(BattleCardUI* view) {
    // Passing true shows the level-up row as well. For a card not owned, CardInfoPanel hides the
    // level-up button itself, since it finds no record under that id.
    if (view) CardInfoPanel::Show(view->cardInfo, true);
}

void CardPanel::OnCardAdd(std::string, BattleCardUI* ui) {
    Data::BattleCardListAsset* builds = DataManager::BuildCardData();
    // The card comes from the cell, not from the id argument. The edit mode check belongs here
    // because the cell raises OnAdd without knowing the mode.
    if (ui && BattleCardUI::IsValid(ui->cardInfo) && builds->EditMode) builds->AddCard(ui->cardInfo);
}

void CardPanel::OnCardRemove(std::string, BattleCardUI* ui) {
    Data::BattleCardListAsset* builds = DataManager::BuildCardData();
    // The slot goes along with the card, so RemoveCard is told which cell was clicked and not just
    // which card.
    if (ui && BattleCardUI::IsValid(ui->cardInfo) && builds->EditMode) builds->RemoveCard(ui->cardInfo, ui->position());
}
