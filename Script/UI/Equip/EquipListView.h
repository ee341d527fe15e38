#pragma once
#include <vector>

#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/EquipListData.h"
#include "Script/UI/Common/SelectorList.h"
#include "Script/UI/Equip/EquipItemView.h"

// One equipment list (the bag or the five equipped slots); it redraws on every change of either list.
class EquipListView : public SelectorList<EquipItemView> {
public:
    inline static const char* const BagFullToast = "背包已满";

    Engine::Ref<Engine::RectTransform> listRoot;
    Engine::Ref<Engine::RectTransform> cellTemplate;
    Data::BagType type = Data::BagType::背包;

    std::vector<Data::EquipDataPtr> GetList() const;
    int GetMax() const;
    void UpdateList();
    // A bag item takes its body slot, swapping with the item worn there.
    void OnEquip(EquipItemView* view);
    // An equipped item goes to the first free bag slot; with none free it stays worn and a toast says why.
    void OnRemove(EquipItemView* view);

    static void DeclareFields(Engine::FieldList<EquipListView>& f) {
        f.Add("listRoot", &EquipListView::listRoot).Add("cellTemplate", &EquipListView::cellTemplate).Add("type", &EquipListView::type);
    }

protected:
    void OnEnable() override;
    void Start() override { UpdateList(); }
    void OnDisable() override;
};
