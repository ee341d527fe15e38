/*
 * Clears the engine's modules first and then the game's own static lists and flags, which would
 * otherwise carry over from one battle to the next. HeadlessBattle calls it before each run and
 * again on the way out, so results must be copied out beforehand.
 */
#include "Script/Headless/GameReset.h"
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Audience.h"
#include "Engine/Platform/Input.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/EventSystem.h"
#include "Script/Core/GameState.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/SaveReport.h"
#include "Script/UI/UILayer.h"
#include "Script/UI/Battle/EndPanel.h"
#include "Script/UI/Hand/HandCardList.h"
#include "Script/UI/Battle/QTEPanel.h"

namespace Manager {

void ResetGameState() {
    Engine::Scheduler::Reset();
    Engine::TweenManager::Reset();
    Engine::SceneManager::Reset();
    Engine::EventSystem::Reset();
    Engine::Input::Reset();
    Engine::Resources::UnloadAll();
    Engine::World::Reset();
    Engine::Time::Reset();
    Engine::Application::Reset();
    // A run with unseen set may have left the audience absent.
    Engine::Audience::SetPresent(true);
    UILayer::layers().clear();
    ConfigManager::configDict().clear();
    DataManager::dataDict().clear();
    EndPanel::Shown().clear();
    SaveManager::ForgetFailures();
    SaveReport::Reset();
    QTEPanel::Offers().clear();
    HandCardList::cardQueue.clear();
    HandCardList::handCards.clear();
    // A battle that stopped while paused would otherwise leave the next one paused, and AutoPlayer
    // would play no cards.
    Battle::SceneVariants::Pause(false);
    Battle::BattleTrace::Close();
    // Levels are numbered from 0, so -1 names none.
    GameUtility::GameState::level = -1;
}

} // namespace Manager
