/*
 * Shows the result of a battle and, on a win, records the clear and rolls the drops as one saved
 * change before listing them. Show pushes the panel with the result as its only argument, OnStart
 * reads it back and Setup does the rest. The level is taken from the global GameState::level,
 * which has to stay set until EndBattle resets it to -1 and loads the main scene.
 */
#include "Script/UI/Battle/EndPanel.h"

#include "Script/Audio/AudioManager.h"
#include "Script/Core/GameState.h"
#include "Script/UI/Loading/Loading.h"
#include "Script/UI/Common/ProgressSaving.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/UILayer.h"
#include "Script/UI/DropItemView.h"
#include "Script/UI/Battle/LevelDrops.h"

ENGINE_REGISTER_TYPE(EndPanel)

std::vector<bool>& EndPanel::Shown() {
    static std::vector<bool> shown;
    return shown;
}

void EndPanel::Show(bool isWin) {
    // Recorded before the push, so the result stays in the list even when pushing the panel
    // throws.
    Shown().push_back(isWin);
    Manager::UILayer::GetTipLayer().PushUi<EndPanel>("Prefabs/UI/EndPanel", {Engine::Any(isWin)});
}

void EndPanel::OnStart(const Engine::AnyArray& args) {
    if (backButton) {
        // Clearing first keeps a press from running EndBattle twice if OnStart runs again on the
        // same panel.
        backButton->onClick.Clear();
        backButton->onClick.Add(this, &EndPanel::EndBattle);
    }
    Setup(args.at(0).Get<bool>());
}

void EndPanel::Setup(bool isWin) {
    if (win) win->GetGameObject().SetActive(isWin);
    if (fail) fail->GetGameObject().SetActive(!isWin);
    Manager::AudioManager::Instance()->Play(Manager::PlayParams(Manager::SoundType::UI, isWin ? "胜利" : "失败", false, nullptr));
    if (!isWin) return;
    const int level = GameUtility::GameState::level;
    // Has to be read before AddClear below, or a first win would count as a repeat and lose the
    // rows that do not repeat. Without level data the win counts as a first clear.
    const bool clearedBefore = levelListData && levelListData->IsCleard(level);
    // The clear and every reward are saved as one change: first-clear rewards come exactly once.
    const bool saved = Manager::ProgressSaving::Apply([&] {
        if (levelListData) levelListData->AddClear(level, 0);
        ApplyDrop(clearedBefore);
    });
    // Unsaved, nothing was granted, so no reward is shown as won.
    if (saved) SetDropListView();
    else if (dropParent) dropParent->GetGameObject().SetActive(false);
}

// Takes the flag from Setup instead of asking the level data, because the clear is already
// recorded when this runs.
void EndPanel::ApplyDrop(bool clearedBefore) { LevelDrops::RollDrops(clearedBefore, levelListConfig.Get()); }

std::vector<Data::CardInfoPtr> EndPanel::GetCardList() const { return LevelDrops::GetCardList(levelListConfig.Get(), cardConfig.Get()); }

std::vector<Data::EquipDataPtr> EndPanel::GetEquipList() const { return LevelDrops::GetEquipList(levelListConfig.Get()); }

void EndPanel::SetDropListView() {
    if (!dropParent || !levelListConfig) return;
    const std::vector<Config::DropItem> items = levelListConfig->GetDropItems(GameUtility::GameState::level);
    dropParent->GetGameObject().SetActive(!items.empty());
    if (dropPanel) dropPanel->GetGameObject().SetActive(!items.empty());
    // The first child is the template for the cells, so a parent without children cannot be
    // filled.
    if (items.empty() || dropParent->ChildCount() == 0) return;
    Engine::Transform& cell = *dropParent->GetChild(0);
    // The callback refers to the local items by reference, so it is valid only until this method
    // returns.
    Manager::ListUIHelper::CreateListView(*dropParent, cell, int(items.size()), [&items](Engine::Transform& t, int i) {
        if (auto view = t.GetGameObject().GetComponent<DropItemView>()) view->Setup(items[size_t(i)]);
    }, true);
}

void EndPanel::EndBattle() {
    GameUtility::GameState::level = -1;
    Manager::Loading::LoadScene(GameUtility::GameState::MainScene);
}
