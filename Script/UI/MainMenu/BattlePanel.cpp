/*
 * Lets the player step through boss levels and start or leave a battle. The current index drives
 * the rest: changing it refreshes the arrows and stores the boss level in GameState, and the click
 * handlers then slide the strip to match. Start applies index 0 in the same way, so a level can be
 * stored before the first click.
 */
#include "Script/UI/MainMenu/BattlePanel.h"

#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/Core/GameState.h"
#include "Script/UI/Loading/Loading.h"
#include "Script/Data/DataManager.h"
#include "Script/UI/ToastManager.h"

ENGINE_REGISTER_TYPE_AS(Manager::BattlePanel, "BattlePanel")

namespace Manager {
namespace {

void Bind(const Engine::Ref<Engine::Button>& button, BattlePanel* panel, void (BattlePanel::*call)()) {
    if (!button) return;
    // Clearing first leaves the panel's call as the button's one listener, even if the button came
    // with others.
    button->onClick.Clear();
    button->onClick.Add(panel, call);
}

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

} // namespace

void BattlePanel::Start() {
    Bind(btnUp, this, &BattlePanel::OnClickUp);
    Bind(btnDown, this, &BattlePanel::OnClickDown);
    Bind(btnEnter, this, &BattlePanel::EnterTestBattle);
    Bind(btnEnd, this, &BattlePanel::EndBattle);
    UpdateButton();
    UpdateLevel();
}

void BattlePanel::currIdx(int value) {
    if (value == _currIdx) return;
    _currIdx = value;
    UpdateButton();
    UpdateLevel();
}

void BattlePanel::UpdateButton() {
    // Index 0 hides the down arrow, 2 hides the up arrow and 1 shows both. The index setter does
    // not clamp, so hiding the arrows is what keeps clicks within 0 to 2.
    Show(btnUp, _currIdx < 2);
    Show(btnDown, _currIdx > 0);
}

void BattlePanel::UpdateLevel() {
    // A picker without an up button only shows its entry and never chooses the level.
    if (!btnUp || !levelListConfig) return;
    const std::vector<int>& bosses = levelListConfig->BossLevel();
    // An index outside the boss list leaves the stored level unchanged.
    if (_currIdx >= 0 && _currIdx < int(bosses.size())) GameUtility::GameState::level = bosses[_currIdx];
}

void BattlePanel::OnClickUp() {
    currIdx(_currIdx + 1);
    // The strip moves against the index: at rest at y = 0, one step up takes it to -466, and a
    // step down brings it back.
    Slide(-Step);
}

void BattlePanel::OnClickDown() {
    currIdx(_currIdx - 1);
    Slide(Step);
}

void BattlePanel::MoveList(int delta) {
    currIdx(_currIdx + delta);
    Slide(-Step * float(delta));
}

void BattlePanel::Slide(float dy) {
    if (!list) return;
    Engine::RectTransform* strip = list.Get();
    // The anchored position moves with the local one, and stays right while the layout runs.
    const float target = strip->AnchoredPosition().y + dy;
    Engine::TweenManager::To<float>(
        strip, [strip] { return strip->AnchoredPosition().y; },
        [strip](float y) { strip->SetAnchoredPosition({strip->AnchoredPosition().x, y}); }, target, SlideSeconds);
}

void BattlePanel::EnterTestBattle() {
    if (!DataManager::HasEnoughCards()) {
        ToastManager::Instance()->CreatToast("出战卡牌不足八张");
        return;
    }
    Loading::LoadScene(GameUtility::GameState::BattleScene);
}

void BattlePanel::EndBattle() {
    // The pause and the level value -1 are both set before the scene load is requested.
    Battle::SceneVariants::IsPause(true);
    GameUtility::GameState::level = -1;
    Loading::LoadScene(GameUtility::GameState::MainScene);
}

} // namespace Manager
