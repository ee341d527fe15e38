/*
 * Fills one drop cell from a config item. Setup first lets SyncTransforms find and show the face
 * for the item's type, then writes the tag, then passes the item's data to that face. The faces
 * found are kept in the fields, so a cell that is set up again reuses them.
 */
#include "Script/UI/DropItemView.h"

#include <memory>
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Script/Data/CardInfo.h"

ENGINE_REGISTER_TYPE(DropItemView)

namespace {

// Null when the owner has no such child; the callers then leave that part of the cell out.
Engine::GameObject* Child(const Engine::Component& owner, const char* name) {
    Engine::Transform* found = owner.GetTransform().Find(name);
    return found ? &found->GetGameObject() : nullptr;
}

template <typename T> void Show(const Engine::Ref<T>& face, bool shown) {
    if (face) face->GetGameObject().SetActive(shown);
}

} // namespace

void DropItemView::SyncTransforms(const Config::DropItem& dropItem) {
    using Config::DropType;
    // The child is looked up when its type first comes up, and a reference that is already set is
    // kept.
    if (dropItem.type == DropType::技能 && !cardView)
        if (auto* child = Child(*this, "card-view")) cardView = child->GetComponent<Manager::CardView>();
    if (dropItem.type == DropType::装备 && !equipView)
        if (auto* child = Child(*this, "equip-view")) equipView = child->GetComponent<EquipView>();
    if (dropItem.type == DropType::钱币 && !goldView)
        if (auto* child = Child(*this, "gold-view")) goldView = child->GetComponent<GoldView>();
    // All three calls run for every item, so a face held from an earlier item of another type is
    // hidden again.
    Show(cardView, dropItem.type == DropType::技能);
    Show(equipView, dropItem.type == DropType::装备);
    Show(goldView, dropItem.type == DropType::钱币);
}

void DropItemView::Setup(const Config::DropItem& dropItem) {
    // Must come before the switch: the setters skip a face that is still null, so its first item
    // would not be drawn.
    SyncTransforms(dropItem);
    SetTag(dropItem);
    switch (dropItem.type) {
    case Config::DropType::技能: SetCardView(dropItem); break;
    case Config::DropType::装备: SetEquipView(dropItem); break;
    case Config::DropType::钱币: SetGold(dropItem); break;
    default: break;
    }
}

void DropItemView::SetCardView(const Config::DropItem& dropItem) {
    if (cardView) cardView->SetupAsync(std::make_shared<Data::CardInfo>(dropItem.id, dropItem.level));
}

void DropItemView::SetEquipView(const Config::DropItem& dropItem) {
    if (equipView) equipView->Setup(std::make_shared<Data::EquipData>(dropItem.id, dropItem.level));
}

void DropItemView::SetTag(const Config::DropItem& dropItem) {
    Engine::GameObject* tag = Child(*this, "tag");
    Engine::Ref<Engine::Text> label = tag ? tag->GetComponent<Engine::Text>() : Engine::Ref<Engine::Text>();
    if (label) label->text = TagText(dropItem);
}

// A gold item keeps its amount in its level.
void DropItemView::SetGold(const Config::DropItem& dropItem) {
    // An item with level 500 is shown as an amount of 500.
    if (goldView) goldView->Setup(dropItem.level);
}
