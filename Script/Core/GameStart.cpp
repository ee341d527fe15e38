/*
 * Brings up the persistent systems, restores the saves and leads into the first scene. Awake
 * creates the systems, and Start then loads the saves, shows the notice and wires the button,
 * whose click picks the tutorial battle or the main menu. A separate component fits the camera to
 * narrow screens.
 */
#include "Script/Core/GameStart.h"
#include "Engine/Core/Reflection.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Camera.h"
#include "Script/Core/GameState.h"
#include "Script/UI/Loading/Loading.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/Tutorial/TutorialManager.h"

namespace Manager {

void GameStart::EnsureSystems() {
    // The lookup is by name, so it relies on the SetName below to recognise the copy on a later
    // visit.
    if (Engine::GameObject::Find("GameSystems")) return;
    Engine::Ref<Engine::GameObject> systems = Engine::Resources::Load<Engine::GameObject>(SystemsTemplate);
    if (!systems) {
        Engine::Log::Error("GameStart: no template at \"" + SystemsTemplate + "\"; player data cannot be restored");
        return;
    }
    Engine::Instantiate(*systems)->SetName("GameSystems");
}

void GameStart::Start() {
    // The engine loads in frame ticks on the main thread, so there is no background priority to lower.
    SaveManager::Instance()->LoadAll();
    // Comes after LoadAll, since the report is about what that load did.
    if (saveNotice) saveNotice->ShowReport();
    if (startButton) {
        // Cleared first, so running Start again cannot leave two listeners that would both enter
        // the game on one click.
        startButton->onClick.Clear();
        startButton->onClick.Add(this, &GameStart::OnClickStart);
    }
    Engine::Ref<GameStart> self(this);
    Engine::Scheduler::Delay(this, 1.0f, [self] {
        // The component may be gone by the time the one-second delay ends, so the reference is
        // tested first.
        if (self) self->WarmUpCode();
    });
}

void GameStart::EnterGame() {
    if (TutorialManager::Instance()->IsFinished(Data::TutorialType::义肢防御机制1)) {
        Loading::LoadScene(GameUtility::GameState::MainScene);
        return;
    }
    // Set before the battle scene is requested, so that the scene finds level 0 whatever was
    // played earlier.
    GameUtility::GameState::level = 0;
    Loading::LoadScene(GameUtility::GameState::BattleScene);
}

void GameStart::InitGame() { SaveManager::Instance()->LoadAll(); }

void GameStart::Clear() { SaveManager::Clear(); }

// Compiled code needs no preparing before its first call; kept so the start sequence stays the same.
void GameStart::WarmUpCode() {}

float ScreenAdape::FitOrthographicSize(float width, float height, float orthographicSize) {
    // Keeps the size as it is when there is no height to divide by.
    if (height <= 0) return orthographicSize;
    float aspect = width / height;
    // The orthographic size is half the visible height, so the visible width is aspect * 2 * size.
    // A 720 by 1600 screen at size 5 shows 0.45 * 10 = 4.5 units, so the size grows to 7.2 / 0.9 =
    // 8.
    if (aspect * 2 * orthographicSize < 7.2f) return 7.2f / (aspect * 2);
    return orthographicSize;
}

void ScreenAdape::Start() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    camera->orthographicSize =
        FitOrthographicSize(float(Engine::Screen::Width()), float(Engine::Screen::Height()), camera->orthographicSize);
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::GameStart, "GameStart")
ENGINE_REGISTER_TYPE_AS(Manager::ScreenAdape, "ScreenAdape")
