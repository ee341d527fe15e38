/*
 * Fills one card cell and turns its button clicks into events. Setup stores the card, listens for
 * its level changes and has Setview find the card face and load it; the clicks then report the
 * stored card's id together with the cell. A level change rewrites only the name on the face, and
 * OnDisabled drops the subscription that Setup made.
 */
#include "Script/UI/CardPanel/BattleCardUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"

ENGINE_REGISTER_TYPE(BattleCardUI)

namespace {

constexpr const char* kFace = "card";

// A missing path or a child without a Button is passed over. Clearing first means that binding
// again still leaves one listener.
void Bind(Engine::Transform& cell, const char* path, BattleCardUI* target, void (BattleCardUI::*action)()) {
    Engine::Transform* found = cell.Find(path);
    Engine::Ref<Engine::Button> button = found ? found->GetGameObject().GetComponent<Engine::Button>() : Engine::Ref<Engine::Button>();
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(target, action);
}

} // namespace

// Templates carry no listeners, so the cell binds its own buttons.
void BattleCardUI::Awake() {
    Bind(GetTransform(), "selected/add", this, &BattleCardUI::OnClickAdd);
    Bind(GetTransform(), "selected/remove", this, &BattleCardUI::OnClickRemove);
    Bind(GetTransform(), "info", this, &BattleCardUI::OnClickInfo);
}

void BattleCardUI::Setup(const Data::CardInfoPtr& card, int slot) {
    cardInfo = card;
    if (IsValid(card)) {
        // Removed before it is added, so setting up the same card twice leaves one handler.
        card->OnLevelChanged.Remove(this, &BattleCardUI::OnLevelChanged);
        card->OnLevelChanged.Add(this, &BattleCardUI::OnLevelChanged);
    }
    _position = slot;
    Setview(card);
    if (IsValid(card)) cardView->SetName(card);
}

void BattleCardUI::Setview(const Data::CardInfoPtr& card) {
    Engine::Transform* face = GetTransform().Find(kFace);
    cardView = face ? face->GetGameObject().GetComponent<Manager::CardView>() : Engine::Ref<Manager::CardView>();
    if (!cardView) throw std::runtime_error("card cell '" + GetGameObject().Name() + "' has no card face \"card\"");
    if (IsValid(card)) cardView->SetupAsync(card);
    // A null card or one without an id hides the face, so an empty slot stays in place as a bare
    // cell.
    cardView->GetGameObject().SetActive(card && !card->id.empty());
    // Closes the overlay a reused cell may still show from its previous card. CardPanel therefore
    // calls Select only after Setup.
    if (Engine::Transform* overlay = selectedNode()) overlay->GetGameObject().SetActive(false);
    // The face renames itself after its card; the next set-up finds it by its own name again.
    cardView->GetGameObject().SetName(kFace);
}

void BattleCardUI::SetName(const Data::CardInfoPtr& card) {
    if (IsValid(card) && cardView) cardView->SetName(card);
}

void BattleCardUI::Select(bool isSelected) {
    SelectAble<BattleCardUI>::Select(isSelected);
    if (cardView) cardView->SetName(cardInfo);
}

void BattleCardUI::OnSelect(BattleCardUI*) {
    if (cardInfo && !cardInfo->id.empty()) SelectAble<BattleCardUI>::OnSelect(this);
}

void BattleCardUI::OnEditMode(BattleCardUI*) {
    if (IsValid(cardInfo)) SelectAble<BattleCardUI>::OnEditMode(this);
}

void BattleCardUI::OnClickAdd() {
    if (!IsValid(cardInfo)) return;
    OnAdd.Invoke(cardInfo->id, this);
    Select(true);
}

void BattleCardUI::OnClickRemove() {
    if (IsValid(cardInfo)) OnRemove.Invoke(cardInfo->id, this);
}

void BattleCardUI::OnClickInfo() {
    if (cardInfo) OnInfo.Invoke(cardInfo->id, this);
    Select(false);
}

void BattleCardUI::OnLevelChanged() { SetName(cardInfo); }

void BattleCardUI::OnDisabled() {
    if (cardInfo) cardInfo->OnLevelChanged.Remove(this, &BattleCardUI::OnLevelChanged);
}
