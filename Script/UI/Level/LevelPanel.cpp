/*
 * Fills a list with one entry per configured level and keeps at most one entry unfolded. Start
 * runs SetupList, which has ItemCallback fill each entry, choose its locked, open or cleared look
 * and bind its buttons. A click on an entry goes to OnClickItemFoldout, which swaps the unfolded
 * body, rebuilds the layout and scrolls to it. From an open level the player reaches the enemy
 * details, or OnClickLevel, which stores the level index and loads the battle scene.
 */
#include "Script/UI/Level/LevelPanel.h"

#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Script/Core/GameState.h"
#include "Script/UI/Loading/Loading.h"
#include "Script/Data/DataManager.h"
#include "Script/UI/Level/MonsterDetailsPanel.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/ToastManager.h"

ENGINE_REGISTER_TYPE_AS(Manager::LevelPanel, "LevelPanel")

namespace Manager {
namespace {

// A part of the entry template; a missing one is a fault of the template.
Engine::Transform& Part(Engine::Transform& node, const char* path) {
    Engine::Transform* part = node.Find(path);
    if (!part) throw std::runtime_error(std::string("level entry has no \"") + path + "\"");
    return *part;
}

template <typename T>
T& PartOf(Engine::Transform& node, const char* path) {
    Engine::Ref<T> component = Part(node, path).GetGameObject().GetComponent<T>();
    if (!component) throw std::runtime_error(std::string("level entry part \"") + path + "\" lacks its widget");
    return *component;
}

void Rebind(Engine::Button& button, std::function<void()> call) {
    // Clearing first leaves one handler on the button when the same entry is filled again, so a
    // click acts once.
    button.onClick.Clear();
    button.onClick.Add(std::move(call));
}

} // namespace

void LevelPanel::SetupList() {
    // The first child serves as the entry template, so an empty root has nothing to copy.
    if (!listRoot || !levelListConfig || listRoot->ChildCount() == 0) return;
    ListUIHelper::CreateListView(*listRoot, *listRoot->GetChild(0), int(levelListConfig->list.size()),
                                 [this](Engine::Transform& node, int index) { ItemCallback(node, index); }, true);
    RebuildLayout();
}

void LevelPanel::ItemCallback(Engine::Transform& node, int index) {
    const Config::LevelCfg& cfg = levelListConfig->list[index];
    Engine::Transform& off = Part(node, "foldout-off");
    Engine::Transform& on = Part(node, "foldout-on");
    off.GetGameObject().SetActive(true);
    on.GetGameObject().SetActive(false);
    PartOf<Engine::Text>(off, "name/text").text = cfg.name;
    PartOf<Engine::Text>(on, "name").text = MonsterCells::GroupName(cfg.enemys);
    Engine::Image& bg = PartOf<Engine::Image>(off, "bg");
    if (cfg.miniBg) bg.sprite = cfg.miniBg;

    // Without level data both flags are false, so every level shows as locked.
    const bool cleared = levelListData && levelListData->IsCleard(index);
    const bool open = levelListData && levelListData->IsUnLock(index);
    Part(off, "lock").GetGameObject().SetActive(!open);
    // A cleared level hides the "unlock" part even when it is open, which is why the title is also
    // written to "cleared/title" below.
    Part(off, "unlock").GetGameObject().SetActive(open && !cleared);
    Part(off, "cleared").GetGameObject().SetActive(cleared);
    bg.color = open ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.5f, 0.5f, 0.5f, 1);

    Engine::Ref<LevelPanel> self(this);
    Engine::Ref<Engine::Transform> item(&node);
    // The lock state is captured here, so a level unlocked later needs ItemCallback to run again
    // before its entry unfolds.
    Rebind(PartOf<Engine::Button>(node, "foldout-off"), [self, item, open] {
        if (self && item) self->OnClickItemFoldout(*item, open);
    });
    if (open) {
        PartOf<Engine::Text>(off, "unlock/title").text = cfg.title;
        PartOf<Engine::Text>(on, "desc/text").text = cfg.desc;
        SetMonsterList(Part(on, "list"), levelListConfig->GetEnemys(index));
        Rebind(PartOf<Engine::Button>(on, "btn-battle"), [self, index] {
            if (self) self->OnClickLevel(index);
        });
        // The -1 stands for no position: the details panel then selects by Is身躯 instead.
        Rebind(PartOf<Engine::Button>(node, "foldout-on"), [enemys = cfg.enemys] { MonsterDetailsPanel::Show(enemys, -1); });
    }
    if (cleared) PartOf<Engine::Text>(off, "cleared/title").text = cfg.title;
}

void LevelPanel::SetMonsterList(Engine::Transform& root, const MonsterList& list) {
    if (root.ChildCount() == 0) return;
    const MonsterList sorted = MonsterCells::Sorted(list);
    ListUIHelper::CreateListView(root, *root.GetChild(0), int(sorted.size()), [this, &sorted, &list](Engine::Transform& cell, int i) {
        const Config::MonsterAsset* monster = sorted[i].Get();
        SetMonsterIcon(cell, monster ? monster->icon : "");
        SetMonsterBG(cell, monster ? monster->border : "");
        MonsterCells::SetPlate(cell, monster);
        // The index counts in sorted order; the details panel sorts the same list the same way, so
        // it selects the enemy that was clicked. The list is captured by value because the click
        // comes after this call has ended.
        if (Engine::Ref<Engine::Button> button = cell.GetGameObject().GetComponent<Engine::Button>())
            Rebind(*button, [list, i] { MonsterDetailsPanel::Show(list, i); });
        if (Engine::Transform* selected = cell.Find("selected")) selected->GetGameObject().SetActive(false);
    }, true);
}

void LevelPanel::OnClickItemFoldout(Engine::Transform& item, bool isUnLock) {
    if (!isUnLock) {
        ToastManager::Instance()->CreatToast("未解锁");
        return;
    }
    // With A unfolded, a click on A folds it and leaves none selected, while a click on B folds A
    // and unfolds B.
    if (lastSelected) {
        Select(lastSelected.Get(), false);
        if (lastSelected.Get() == &item) {
            lastSelected = nullptr;
            RebuildLayout();
            return;
        }
    }
    lastSelected = Engine::Ref<Engine::Transform>(&item);
    Select(&item, true);
    // Laid out before RevealEntry, which needs the entry's unfolded size to scroll far enough.
    RebuildLayout();
    RevealEntry(item);
}

void LevelPanel::RevealEntry(Engine::Transform& item) {
    // The expanded body must not hide below the page's end, or its battle button under the tab bar.
    auto* entry = dynamic_cast<Engine::RectTransform*>(&item);
    Engine::Ref<Engine::ScrollRect> scroll = listRoot ? listRoot->GetComponentInParent<Engine::ScrollRect>() : nullptr;
    if (entry && scroll) scroll->Reveal(*entry);
}

void LevelPanel::Select(Engine::Transform* node, bool select) {
    if (!node) return;
    if (Engine::Transform* body = node->Find("foldout-on")) body->GetGameObject().SetActive(select);
}

void LevelPanel::OnClickLevel(int index) {
    if (!DataManager::HasEnoughCards()) {
        ToastManager::Instance()->CreatToast("出战卡牌不足八张");
        return;
    }
    // Stored before the load is asked for, so the chosen level is in place when the battle scene
    // starts.
    GameUtility::GameState::level = index;
    Loading::LoadScene(GameUtility::GameState::BattleScene);
}

void LevelPanel::OnClickDetails(const MonsterList& monsters, int index) { MonsterDetailsPanel::Show(monsters, index); }

void LevelPanel::RebuildLayout() {
    if (listRoot) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*listRoot);
}

} // namespace Manager
