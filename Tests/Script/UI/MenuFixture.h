#pragma once
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Platform/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Text.h"
#include "Script/Core/GameState.h"
#include "Script/Data/DataManager.h"
#include "Script/UI/ToastManager.h"
#include "Tests/Script/UI/Common/WidgetFixture.h"

namespace MenuTest {

// The shipped content on a phone screen: the menu's content area ("panel-content", under the top bar and above
// the tabs) below the tip, confirm and toast layers, with the toast manager of the persistent systems.
class MenuFixture : public WidgetTest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        canvas->AddComponent<Engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        content = &Stretched("panel-content", canvas->GetTransform());
        content->SetOffsetMin({0, 200});
        content->SetOffsetMax({0, -120});
        content->SetAsFirstSibling();
        Manager::ToastManager::Instance()->ToastTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Toast");
        Layout();
    }

    // A copy of a page template in the content area, started as the menu starts it.
    template <typename T>
    T& Page(const std::string& path) {
        Engine::Ref<Engine::GameObject> original = Engine::Resources::Load<Engine::GameObject>(path);
        EXPECT_TRUE(original) << path;
        Engine::Ref<Engine::GameObject> page = Engine::Instantiate(*original, content, false);
        Engine::Ref<T> component = page->GetComponent<T>();
        EXPECT_TRUE(component) << path;
        Frames(2);
        return *component;
    }
    // Frames run the starts, the asynchronous sprite loads and the tweens.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
        Layout();
    }
    static Engine::GameObject& Find(const Engine::Component& root, const std::string& path) { return Find(root.GetGameObject(), path); }
    static Engine::GameObject& Find(const Engine::GameObject& root, const std::string& path) {
        Engine::Transform* found = root.GetTransform().Find(path);
        if (!found) throw std::runtime_error("no " + path + " under " + root.Name());
        return found->GetGameObject();
    }
    static std::string TextOf(const Engine::Component& root, const std::string& path) {
        return Find(root, path).GetComponent<Engine::Text>()->text;
    }
    // A click as the player makes it: press and release over the object, then a frame.
    static void Tap(const Engine::GameObject& object) {
        Click(object);
        Frames(1);
    }
    static void Tap(const Engine::Component& root, const std::string& path) { Tap(Find(root, path)); }

    // The popups open on the layers; the newest first.
    template <typename T>
    static Engine::Ref<T> Top(const char* layer) {
        auto panels = Manager::UILayer::GetUILayer(layer).GetComponentsInChildren<T>(false);
        return panels.empty() ? Engine::Ref<T>() : panels.back();
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : Manager::ToastManager::Instance()->ToastList)
            if (toast) texts.push_back(toast->text->text);
        return texts;
    }
    static void Answer(bool ok) {
        Engine::Ref<Engine::GameObject> panel = TopObject("ConfirmLayer");
        ASSERT_TRUE(panel) << "no confirm popup";
        Tap(Find(*panel, ok ? "content/btnOk" : "content/btnCancel"));
    }
    static Engine::Ref<Engine::GameObject> TopObject(const char* layer) {
        auto& children = Manager::UILayer::GetUILayer(layer).Children();
        return children.empty() || !children.back() ? Engine::Ref<Engine::GameObject>()
                                                    : Engine::Ref<Engine::GameObject>(&children.back()->GetGameObject());
    }

    SDL_Surface* Draw(int width, int height) {
        Engine::Screen::SetSize(width, height);
        Frames(2);
        _backend = Engine::SdlRenderBackend::Software(width, height);
        Engine::SceneRenderer::PrepareFrame();
        Engine::SceneRenderer::Render(*_backend);
        return _backend->Target();
    }

    Engine::RectTransform* content = nullptr;

private:
    std::unique_ptr<Engine::SdlRenderBackend> _backend;
};

// The menu fixture with shipped level 1 chosen: its first win drops three cards, a hat and two gold
// amounts.
class LevelOneFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameUtility::GameState::level = 1;
    }
    void TearDown() override {
        GameUtility::GameState::level = -1;
        MenuFixture::TearDown();
    }
};

} // namespace MenuTest
