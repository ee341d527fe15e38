#pragma once
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Reflection.h"
#include "Script/Data/CardInfo.h"
#include "Script/UI/CardView.h"
#include "Script/UI/Common/SelectAble.h"

// A card cell of the deck editor, in the deck row or the library; "selected" is its overlay with "add" and "remove".
class BattleCardUI : public SelectAble<BattleCardUI> {
public:
    Engine::Event<std::string, BattleCardUI*> OnAdd;
    Engine::Event<std::string, BattleCardUI*> OnRemove;
    Engine::Event<std::string, BattleCardUI*> OnInfo;
    // Null for an empty deck slot.
    Data::CardInfoPtr cardInfo;
    Engine::Ref<Manager::CardView> cardView;

    int position() const { return _position; }
    void position(int value) { _position = value; }

    // A card that is neither null nor empty.
    static bool IsValid(const Data::CardInfoPtr& card) { return card && !card->IsNull(); }

    // `position` is the deck slot, -1 in the library.
    void Setup(const Data::CardInfoPtr& card, int slot);
    void Setview(const Data::CardInfoPtr& card);
    void SetName(const Data::CardInfoPtr& card);
    void Select(bool isSelected) override;
    void OnClickAdd();
    void OnClickRemove();
    void OnClickInfo();
    void OnLevelChanged();

    static void DeclareFields(Engine::FieldList<BattleCardUI>& f) { SelectAble<BattleCardUI>::DeclareFields(f); }

protected:
    void Awake() override;
    BattleCardUI* info() const override { return SelectAble<BattleCardUI>::info(); }
    void info(BattleCardUI* value) override { SelectAble<BattleCardUI>::info(value); }
    // Only a cell holding a card reports a click.
    void OnSelect(BattleCardUI*) override;
    void OnEditMode(BattleCardUI*) override;
    void OnDisabled() override;

private:
    int _position = -1;
};
