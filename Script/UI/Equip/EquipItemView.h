#pragma once
#include "Engine/Core/Event.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Script/Data/EquipData.h"
#include "Script/UI/Common/SelectAble.h"

// One slot cell of an equipment list: the item's face and, under "selected", its equip, unequip and details buttons.
class EquipItemView : public SelectAble<EquipItemView> {
public:
    Engine::Event<EquipItemView*> OnEquip;
    Engine::Event<EquipItemView*> OnRemove;
    Engine::Event<EquipItemView*> OnInfo;
    Engine::Ref<Engine::Button> btnRemove;
    Engine::Ref<Engine::Button> btnInfo;
    Engine::Ref<Engine::Button> btnEquip;
    bool inBag = false;

    const Data::EquipDataPtr& data() const { return _data; }

    void Setup(const Data::EquipDataPtr& item, bool isInBag);
    void SyncTransforms();
    // Binds the present buttons for a real item; a cell without one keeps buttons that do nothing.
    void SetButton(const Data::EquipDataPtr& item);
    void SetSlot(const Data::EquipDataPtr& item);
    void OnClickInfo();
    void OnClickRemove();
    void OnClickEquip();

    static void DeclareFields(Engine::FieldList<EquipItemView>& f) { SelectAble<EquipItemView>::DeclareFields(f); }

protected:
    EquipItemView* info() const override { return _info; }
    void info(EquipItemView* value) override { _info = value; }
    // The cell reports itself, whatever it was given.
    void OnSelect(EquipItemView*) override { SelectAble<EquipItemView>::OnSelect(this); }

private:
    Data::EquipDataPtr _data;
};
