/*
 * Passes a click on the mask to the callback, together with the step that SetInfo stored; without
 * a callback the click does nothing.
 */
#include "Script/UI/Tutorial/TutorialMask.h"

ENGINE_REGISTER_TYPE(TutorialMask)

void TutorialMask::SetInfo(Config::TutorialInfo* step, Callback onClick) {
    info = Engine::Ref<Config::TutorialInfo>(step);
    callback = std::move(onClick);
}

void TutorialMask::OnPointerClick(Engine::PointerEventData&) { OnClickMask(callback); }

void TutorialMask::OnClickMask(const Callback& onClick) {
    if (onClick) onClick(info.Get());
}
