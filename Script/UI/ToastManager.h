#pragma once
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Script/Core/PersistentSingleton.h"
#include "Script/UI/ToastHandler.h"

namespace Manager {

// Short messages that rise in a stack over the scene's "ToastLayer" and fade out by themselves.
class ToastManager : public GameUtility::PersistentSingleton<ToastManager> {
public:
    Engine::Ref<Engine::GameObject> ToastTemplate;
    // Newest first; a toast leaves when its fade ends.
    std::vector<Engine::Ref<ToastHandler>> ToastList;

    // The scene's "ToastLayer", looked up again once the old one is gone; throws when the scene has none.
    Engine::Transform& Parent();
    // A toast held fully shown for holdSeconds before its fade, for news the player must not miss.
    void CreatToast(const std::string& str, float holdSeconds = 0.0f);
    void ToastMove(float speed);

    static void DeclareFields(Engine::FieldList<ToastManager>& f) { f.Add("ToastTemplate", &ToastManager::ToastTemplate); }

private:
    Engine::Ref<Engine::Transform> _parent;
};

} // namespace Manager
