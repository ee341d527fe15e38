/*
 * Builds a fresh UI tree for widget tests and gives helpers to place rectangles in it and to act
 * on them. SetUp resets the event system, the tweens and the layer list before it creates the
 * canvas, and TearDown resets them again before the engine stops. Stretched and Hit both build on
 * Rect, and a click goes from an object's corners to a screen point and from there into the event
 * system.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/Input.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Script/UI/UILayer.h"
#include "Tests/Script/GameFixture.h"
#include "Tests/Script/HeadlessEngine.h"

namespace WidgetTest {

// A 1080x1920 screen with one overlay canvas holding the scene's "TipLayer", "ConfirmLayer" and
// "ToastLayer", a recording audio device, and pointer clicks through the real event system.
class WidgetFixture : public GameTest::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        GameTest::StartHeadlessEngine();
        audio = GameTest::InstallRecordingAudio();
        Engine::Screen::SetSize(1080, 1920);
        Engine::EventSystem::Reset();
        Engine::TweenManager::Reset();
        // The list is reached without an instance, so entries from an earlier test would otherwise
        // stand beside the layers created below.
        Manager::UILayer::layers().clear();
        canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("UI");
        canvas->AddComponent<Engine::Canvas>();
        for (const char* name : {"TipLayer", "ConfirmLayer", "ToastLayer"}) {
            Engine::RectTransform& layer = Stretched(name, canvas->GetTransform());
            // The toast layer stays a plain rectangle without a UILayer component.
            if (std::string(name) != "ToastLayer") layer.GetGameObject().AddComponent<Manager::UILayer>();
        }
        Layout();
    }
    void TearDown() override {
        Engine::EventSystem::Reset();
        Engine::TweenManager::Reset();
        Manager::UILayer::layers().clear();
        GameTest::StopHeadlessEngine();
        GameDataTest::TearDown();
    }

    static Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, glm::vec2 size,
                                       glm::vec2 position = {0, 0}) {
        auto object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
        // The cast is valid because CreateWith was asked for a RectTransform as the object's
        // transform.
        auto& rect = static_cast<Engine::RectTransform&>(object->GetTransform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    static Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent) {
        Engine::RectTransform& rect = Rect(name, parent, {0, 0});
        // Anchors on the parent's opposite corners with a size delta of zero give the rectangle
        // the size of its parent.
        rect.SetAnchors({0, 0}, {1, 1});
        return rect;
    }
    // A rectangle with an image that takes pointer hits.
    static Engine::RectTransform& Hit(const std::string& name, Engine::Transform& parent, glm::vec2 size,
                                      glm::vec2 position = {0, 0}) {
        Engine::RectTransform& rect = Rect(name, parent, size, position);
        rect.GetGameObject().AddComponent<Engine::Image>();
        return rect;
    }
    static void Layout() { Engine::Canvas::UpdateCanvases(); }

    static glm::vec2 ScreenCentre(const Engine::GameObject& object) {
        auto corners = static_cast<const Engine::RectTransform&>(object.GetTransform()).WorldCorners();
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre. It is passed
        // on as a screen position, which fits an overlay canvas.
        return glm::vec2((corners[0] + corners[2]) * 0.5f);
    }
    static void Pointer(Engine::PointerPhase phase, glm::vec2 at) {
        Engine::EventSystem::Process({Engine::PointerEvent{phase, 0, at}});
    }
    static void Press(const Engine::GameObject& object) {
        // Lays out first, so that the corners reflect what was moved or added since the last pass;
        // Release relies on this pass.
        Layout();
        Pointer(Engine::PointerPhase::Down, ScreenCentre(object));
    }
    static void Release(const Engine::GameObject& object) { Pointer(Engine::PointerPhase::Up, ScreenCentre(object)); }
    static void Click(const Engine::GameObject& object) {
        Press(object);
        Release(object);
    }
    static void Tweens(float seconds) {
        // Advances in steps of 0.05 s. The small margin stops rounding in t from adding a step:
        // 0.2 s gives exactly four updates.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Engine::TweenManager::Update(0.05f);
    }

    // Counts over the whole record, so sounds of earlier clicks in the same test are included.
    int ClickSounds() const {
        int count = 0;
        for (const Engine::AudioCommand& command : audio->Record())
            if (command.kind == Engine::AudioCommand::Kind::Play && command.clip.find("button") != std::string::npos) ++count;
        return count;
    }

    Engine::NullAudioBackend* audio = nullptr;
    Engine::Ref<Engine::GameObject> canvas;
};

} // namespace WidgetTest
