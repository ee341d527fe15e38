/*
 * Routes pointer clicks and clicks from code through one check, so onClick stays silent while the
 * button isn't interactable.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/Reflection.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Button)

void Button::DeclareFields(FieldList<Button>& fields) { Selectable::DeclareFields(fields); }

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace Engine
