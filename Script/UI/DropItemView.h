#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Script/Data/DropGroupAsset.h"
#include "Script/UI/CardView.h"
#include "Script/UI/Equip/EquipView.h"
#include "Script/UI/GoldView.h"

// One cell of the drop list: the face of a card, an equipment item or a gold amount.
class DropItemView : public Engine::Component {
public:
    Engine::Ref<Manager::CardView> cardView;
    Engine::Ref<EquipView> equipView;
    Engine::Ref<GoldView> goldView;

    void Setup(const Config::DropItem& dropItem);
    // Finds the face of the item's type when not held yet, then shows only that face.
    void SyncTransforms(const Config::DropItem& dropItem);
    void SetCardView(const Config::DropItem& dropItem);
    void SetEquipView(const Config::DropItem& dropItem);
    void SetGold(const Config::DropItem& dropItem);
    // The cell's "tag" label, when it has one, says whether the item comes with every clear or
    // only with the first: a level's two gold drops look alike otherwise.
    void SetTag(const Config::DropItem& dropItem);
    static std::string TagText(const Config::DropItem& dropItem) { return dropItem.repead ? "每次通关" : "首次通关"; }

    static void DeclareFields(Engine::FieldList<DropItemView>& f) {
        f.Add("cardView", &DropItemView::cardView).Add("equipView", &DropItemView::equipView).Add("goldView", &DropItemView::goldView);
    }
};
