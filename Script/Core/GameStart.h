#pragma once
#include <string>
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"
#include "Script/UI/SaveNotice/SaveNotice.h"

namespace Manager {

// The start scene's entrance: restores the saved player data and enters the game.
class GameStart : public Engine::Component {
public:
    // Scene files hold no listeners, so the component binds the scene's start button itself.
    Engine::Ref<Engine::Button> startButton;
    // Tells the player what the restore reset or kept aside.
    Engine::Ref<SaveNotice> saveNotice;

    // The persistent singletons whose fields are designer data: the save manager, the currency holder,
    // the tutorial manager and the audio managers.
    inline static const std::string SystemsTemplate = "Prefabs/Core/GameSystems";

    // Creates the singletons from their template unless an earlier visit of the start scene did.
    static void EnsureSystems();

    void OnClickStart() { EnterGame(); }
    // A first-time player goes straight into the tutorial battle on level 0, everyone else to the menu.
    void EnterGame();
    // Start-scene buttons: reload the saves, delete them; nothing calls them.
    void InitGame();
    void Clear();
    void WarmUpCode();

    static void DeclareFields(Engine::FieldList<GameStart>& f) {
        f.Add("startButton", &GameStart::startButton).Add("saveNotice", &GameStart::saveNotice);
    }

protected:
    void Awake() override { EnsureSystems(); }
    void Start() override;
};

// Widens the orthographic main camera on screens narrower than 7.2 world units.
class ScreenAdape : public Engine::Component {
public:
    static float FitOrthographicSize(float width, float height, float orthographicSize);
    static void DeclareFields(Engine::FieldList<ScreenAdape>&) {}

protected:
    void Start() override;
};

} // namespace Manager
