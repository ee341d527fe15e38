/*
 * Gives UI tests a clean world with one scaled canvas, and helpers to build rectangles and send
 * pointer input in canvas units. The world, screen, input and event system are shared static
 * state, so they are reset before and after each test. Boxes hang under the canvas root or one
 * another, and pointer helpers convert their points to screen pixels before handing them to the
 * event system.
 */
#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

#include <gtest/gtest.h>

namespace UiTest {

// A fresh world with a 540x960 screen and a screen canvas scaled from 1080x1920 (scale 0.5).
class UiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::EventSystem::Reset();
        Engine::Input::Reset();
        Engine::Screen::SetSize(540, 960);
        Engine::EventSystem::SetPixelDragThreshold(10.0f);
        canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::CanvasScaler>();
        // Runs after the screen size is set and the scaler added, so the canvas has its size and
        // scale before a test places boxes on it.
        Engine::Canvas::UpdateCanvases();
    }
    void TearDown() override {
        Engine::EventSystem::Reset();
        Engine::Input::Reset();
        Engine::World::Reset();
    }

    Engine::RectTransform& Root() { return RectOf(canvasObject); }
    static Engine::RectTransform& RectOf(const Engine::Ref<Engine::GameObject>& object) {
        // Casting to a reference throws std::bad_cast when the object has a plain transform.
        return dynamic_cast<Engine::RectTransform&>(object->GetTransform());
    }
    // A child rectangle with a fixed size, centred on its parent unless moved.
    Engine::Ref<Engine::GameObject> Box(const std::string& name, Engine::Transform& parent, glm::vec2 size,
                                        glm::vec2 position = glm::vec2(0.0f)) {
        auto object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
        RectOf(object).SetSizeDelta(size);
        RectOf(object).SetAnchoredPosition(position);
        return object;
    }
    Engine::Ref<Engine::Image> Panel(const std::string& name, Engine::Transform& parent, glm::vec2 size,
                                     glm::vec2 position = glm::vec2(0.0f)) {
        return Box(name, parent, size, position)->AddComponent<Engine::Image>();
    }
    // Canvas units (1080x1920, origin at the centre) to screen pixels (540x960, origin bottom-left).
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint * 0.5f + glm::vec2(270.0f, 480.0f); }

    void Pointer(Engine::PointerPhase phase, glm::vec2 canvasPoint, int id = 0) {
        // Canvases are updated first so that the event is handled against the current layout.
        // Canvas point (100, -200) is sent as pixel (320, 380).
        Engine::Canvas::UpdateCanvases();
        Engine::EventSystem::Process({{phase, id, Screen(canvasPoint)}});
    }
    // Both events use the same point and the default pointer id, so there is no movement to count
    // as a drag.
    void Tap(glm::vec2 canvasPoint) {
        Pointer(Engine::PointerPhase::Down, canvasPoint);
        Pointer(Engine::PointerPhase::Up, canvasPoint);
    }

    Engine::Ref<Engine::GameObject> canvasObject;
    Engine::Ref<Engine::Canvas> canvas;
};

} // namespace UiTest
