#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Button.h"

namespace Manager {

// A scene's button that switches to another scene through the loading screen.
class SceneButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    int sceneIndex = 0;

    void Open();

    static void DeclareFields(Engine::FieldList<SceneButton>& f) {
        f.Add("button", &SceneButton::button).Add("sceneIndex", &SceneButton::sceneIndex);
    }

protected:
    void Start() override;
};

} // namespace Manager
