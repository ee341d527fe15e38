#pragma once
#include <string>

#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Script/Data/CardInfo.h"
#include "Script/UI/Level/MonsterCells.h"
#include "Script/UI/UIBase.h"

namespace Manager {

// The enemies of one level as a popup: a cell per enemy, and for the selected one its skill cards
// (a limb) or its description (the body).
class MonsterDetailsPanel : public UIBase {
public:
    inline static const std::string TemplatePath = "Prefabs/UI/monster-details-panel";

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descText;
    Engine::Ref<Engine::RectTransform> slotRoot;
    Engine::Ref<Engine::RectTransform> cardRoot;
    Engine::Ref<Engine::Transform> lastSelected;

    // `index` is a position in the board order of the enemies, or -1 for the body.
    static void Show(const MonsterList& monsters, int index);

    void OnStart(const Engine::AnyArray& args) override;
    void Setup(const MonsterList& monsters, int index);
    void SetTitle(const MonsterList& monsters);
    void UpdateMonster(const MonsterList& monsters, int idx);
    void OnClickSlot(Engine::Transform& item, const Engine::Ref<Config::MonsterAsset>& monster);
    void Select(Engine::Transform* node, bool select);
    void UpdateSkills(const Config::MonsterAsset& monster);
    void UpdateDesc(const Config::MonsterAsset& monster);
    void OnClickCard(const Data::CardInfoPtr& cardInfo);
    void SetMonsterIcon(Engine::Transform& node, const std::string& icon) { MonsterCells::LoadIcon(*this, node, icon); }
    void SetMonsterBG(Engine::Transform& node, const std::string& border) { MonsterCells::LoadBorder(*this, node, border); }

    static void DeclareFields(Engine::FieldList<MonsterDetailsPanel>& f) {
        UIBase::DeclareFields(f);
        f.Add("titleText", &MonsterDetailsPanel::titleText).Add("descText", &MonsterDetailsPanel::descText);
        f.Add("slotRoot", &MonsterDetailsPanel::slotRoot).Add("cardRoot", &MonsterDetailsPanel::cardRoot);
    }
};

} // namespace Manager
