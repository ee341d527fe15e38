/*
 * Wires a button at start so that a click loads the scene with the configured index.
 */
#include "Script/Core/SceneButton.h"

#include "Script/UI/Loading/Loading.h"

ENGINE_REGISTER_TYPE_AS(Manager::SceneButton, "SceneButton")

namespace Manager {

void SceneButton::Start() {
    if (!button) return;
    // Removes earlier listeners, leaving Open as the only one.
    button->onClick.Clear();
    button->onClick.Add(this, &SceneButton::Open);
}

void SceneButton::Open() { Loading::LoadScene(sceneIndex); }

} // namespace Manager
