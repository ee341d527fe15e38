#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// A control that calls its click listeners when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void DeclareFields(FieldList<Button>& fields);

    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks from code, as a press would.
    void Press();
};

} // namespace Engine
