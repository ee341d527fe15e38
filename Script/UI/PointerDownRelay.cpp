#include "UI/PointerDownRelay.h"

#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE(PointerDownRelay)

void PointerDownRelay::OnPointerDown(Engine::PointerEventData&) {
    // A copy: the listener may close the panel that owns this relay.
    std::function<void()> listener = onPointDown;
    if (listener) listener();
}
