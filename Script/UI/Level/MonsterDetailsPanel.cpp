/*
 * Shows a level's enemies as a list of cells, with the skills or description of the selected one.
 * Show pushes the panel with its arguments, OnStart unpacks them, and UpdateMonster builds the
 * cells and selects through OnClickSlot, the same path a click takes. OnClickSlot moves the mark
 * tracked by lastSelected, then refreshes the skill cards and the description, each shown only for
 * its own kind of enemy.
 */
#include "Script/UI/Level/MonsterDetailsPanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Script/UI/CardView.h"
#include "Script/UI/Common/CardInfoPanel.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/UILayer.h"

ENGINE_REGISTER_TYPE_AS(Manager::MonsterDetailsPanel, "MonsterDetailsPanel")

namespace Manager {
namespace {

void Rebind(Engine::GameObject& object, std::function<void()> call) {
    if (Engine::Ref<Engine::Button> button = object.GetComponent<Engine::Button>()) {
        button->onClick.Clear();
        button->onClick.Add(std::move(call));
    }
}

} // namespace

void MonsterDetailsPanel::Show(const MonsterList& monsters, int index) {
    // OnStart reads these by position and type, so the list must stay first and the int second.
    UILayer::GetTipLayer().PushUi<MonsterDetailsPanel>(TemplatePath, {monsters, index});
}

void MonsterDetailsPanel::OnStart(const Engine::AnyArray& args) {
    Setup(args.at(0).Get<MonsterList>(), args.at(1).Get<int>());
}

void MonsterDetailsPanel::Setup(const MonsterList& monsters, int index) {
    SetTitle(monsters);
    UpdateMonster(monsters, index);
}

void MonsterDetailsPanel::SetTitle(const MonsterList& monsters) {
    if (titleText) titleText->text = MonsterCells::GroupName(monsters);
}

void MonsterDetailsPanel::UpdateMonster(const MonsterList& monsters, int idx) {
    if (!slotRoot || slotRoot->ChildCount() == 0) return;
    const MonsterList sorted = MonsterCells::Sorted(monsters);
    ListUIHelper::CreateListView(*slotRoot, *slotRoot->GetChild(0), int(sorted.size()), [&](Engine::Transform& cell, int i) {
        const Engine::Ref<Config::MonsterAsset>& monster = sorted[i];
        SetMonsterIcon(cell, monster ? monster->icon : "");
        SetMonsterBG(cell, monster ? monster->border : "");
        MonsterCells::SetPlate(cell, monster.Get());
        Engine::Ref<MonsterDetailsPanel> self(this);
        Engine::Ref<Engine::Transform> item(&cell);
        // The enemy is captured by value, since sorted is gone when a click comes.
        Rebind(cell.GetGameObject(), [self, item, monster] {
            if (self && item) self->OnClickSlot(*item, monster);
        });
        // The index counts in sorted order: 2 selects the third enemy from the left. With -1 the
        // enemies for which Is身躯 holds are selected instead, and of several the last one visited
        // keeps the mark, as OnClickSlot takes it from the one before.
        const bool selected = idx == -1 ? (monster && monster->Is身躯()) : i == idx;
        Select(&cell, selected);
        if (selected) OnClickSlot(cell, monster);
    }, true);
}

void MonsterDetailsPanel::OnClickSlot(Engine::Transform& item, const Engine::Ref<Config::MonsterAsset>& monster) {
    // Unmarking comes first so that a second click on the same cell leaves it marked. With nothing
    // selected yet, Select ignores the null.
    Select(lastSelected.Get(), false);
    lastSelected = Engine::Ref<Engine::Transform>(&item);
    Select(&item, true);
    if (!monster) return;
    UpdateSkills(*monster);
    UpdateDesc(*monster);
}

void MonsterDetailsPanel::Select(Engine::Transform* node, bool select) {
    if (!node) return;
    if (Engine::Transform* mark = node->Find("selected")) mark->GetGameObject().SetActive(select);
}

void MonsterDetailsPanel::UpdateSkills(const Config::MonsterAsset& monster) {
    if (!cardRoot) return;
    const bool limb = monster.Is肢体();
    // Set before the return below, so an enemy that is no limb does not keep the last one's cards
    // on show.
    cardRoot->GetGameObject().SetActive(limb);
    if (!limb || cardRoot->ChildCount() == 0) return;
    ListUIHelper::CreateListView(*cardRoot, *cardRoot->GetChild(0), int(monster.skills.size()), [&](Engine::Transform& card, int i) {
        // A record for showing only; it never enters the player's library.
        auto record = std::make_shared<Data::CardInfo>(monster.skills[i].name, monster.skills[i].level);
        if (Engine::Ref<CardView> view = card.GetGameObject().GetComponent<CardView>()) view->Setup(record);
        Engine::Ref<MonsterDetailsPanel> self(this);
        // The shared pointer in the handler keeps the record alive after this call.
        Rebind(card.GetGameObject(), [self, record] {
            if (self) self->OnClickCard(record);
        });
    }, true);
}

void MonsterDetailsPanel::UpdateDesc(const Config::MonsterAsset& monster) {
    if (!descText) return;
    const bool body = monster.Is身躯();
    // An enemy that is neither body nor limb shows no description and no cards.
    descText->GetGameObject().SetActive(body);
    if (body) descText->text = monster.desc;
}

void MonsterDetailsPanel::OnClickCard(const Data::CardInfoPtr& cardInfo) { CardInfoPanel::ShowInfo(this, cardInfo, false); }

} // namespace Manager
