#pragma once
#include <functional>
#include "Engine/Core/Component.h"
#include "Engine/UI/EventHandlers.h"

// Tells its one listener when a press begins on its object; the listener is replaced, never stacked.
class PointerDownRelay : public Engine::Component, public Engine::IPointerDownHandler {
public:
    std::function<void()> onPointDown;

    void OnPointerDown(Engine::PointerEventData& data) override;
};
