/*
 * Builds the least a toast test needs and moves its time forward by hand. The constructor makes
 * the layer and a template, then hands the template to the toast manager singleton; Advance
 * afterwards runs the tweens without whole frames.
 */
#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Script/UI/ToastManager.h"

namespace GameTest {

// A scene with a "ToastLayer" and a toast manager whose template has a 40 high label at font size 30.
struct ToastScene {
    ToastScene() {
        layer = Engine::GameObject::Create("ToastLayer");
        layer->GetTransform().SetPosition({0, 5, 0});
        Engine::Ref<Engine::GameObject> toast = Engine::GameObject::CreateWith<Engine::RectTransform>("toast");
        Engine::Ref<Engine::GameObject> bg = Engine::GameObject::CreateWith<Engine::RectTransform>("bg", &toast->GetTransform());
        Engine::Ref<Engine::GameObject> label = Engine::GameObject::CreateWith<Engine::RectTransform>("text", &toast->GetTransform());
        static_cast<Engine::RectTransform&>(label->GetTransform()).SetSizeDelta({200, 40});
        Engine::Ref<Manager::ToastHandler> handler = toast->AddComponent<Manager::ToastHandler>();
        handler->image = bg->AddComponent<Engine::Image>();
        handler->text = label->AddComponent<Engine::Text>();
        handler->text->fontSize = 30;
        // Switched off after its parts are wired, so the template itself is not on show.
        toast->SetActive(false);
        manager = Manager::ToastManager::Instance();
        manager->ToastTemplate = toast;
    }
    static void Advance(float seconds) {
        // The small tolerance keeps rounding from adding a step: 0.1 seconds gives two steps of
        // 0.05, while 0.12 rounds up to three. Flushing after each step removes destroyed toasts
        // before the next update.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) {
            Engine::TweenManager::Update(0.05f);
            Engine::World::FlushDestroyed();
        }
    }
    Engine::Ref<Engine::GameObject> layer;
    Manager::ToastManager* manager = nullptr;
};

} // namespace GameTest
