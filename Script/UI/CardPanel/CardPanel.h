#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Script/Data/CardInfo.h"
#include "Script/UI/UIBase.h"
#include "Script/UI/CardPanel/BattleCardUI.h"

// The deck editor page: the current build's row of cells, the card library, the build strip and the collection counter.
class CardPanel : public Manager::UIBase {
public:
    inline static const char* const Template = "Prefabs/UI/card-panel";

    // Holds "edit", "normal", "btn-edit", "btn-save" and the deck row "list".
    Engine::Ref<Engine::RectTransform> listParent;
    Engine::Ref<Engine::RectTransform> cellTemplate;
    Engine::Ref<Engine::RectTransform> libParent;
    Engine::Ref<Engine::Text> collectionText;
    // Templates carry no listeners: the page binds "btn-edit", "btn-save" and this one itself.
    Engine::Ref<Engine::Button> detailButton;

    void OnClickEdit();
    // Leaves edit mode and writes the card library, then the deck builds.
    void OnClickSave();
    void OnClickDetialInfo();
    void UpdateList();
    void OnEditLeft(bool mode);
    void OnSelectedIdChanged(int id);
    void UpdateEdit();
    static void UpdateMode(Engine::Transform& parent, bool editMode);
    void _SetupList(Engine::Transform& parent, const std::vector<Data::CardInfoPtr>& list, bool editMode);
    void UpdateLib();
    void UpdateCollection();
    void OnCardSelected(BattleCardUI* view);
    void OnCardAdd(std::string skill, BattleCardUI* ui);
    void OnCardRemove(std::string skill, BattleCardUI* ui);

    static void DeclareFields(Engine::FieldList<CardPanel>& f) {
        UIBase::DeclareFields(f);
        f.Add("listParent", &CardPanel::listParent).Add("cellTemplate", &CardPanel::cellTemplate);
        f.Add("libParent", &CardPanel::libParent).Add("collectionText", &CardPanel::collectionText);
        f.Add("detailButton", &CardPanel::detailButton);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetLibCell(BattleCardUI& cell, const std::string& id, bool editMode);
    void Subscribe(bool on);
};
