/*
 * Shrinks a button while it is pressed and restores its rest scale on release or disable. That
 * scale is read once, by whichever of start, press, release or disable comes first.
 */
#include "Script/UI/Common/ButtonScale.h"

#include "Script/UI/Common/PressFeedback.h"

ENGINE_REGISTER_TYPE(ButtonScale)

void ButtonScale::OnPointerClick(Engine::PointerEventData&) { PressFeedback::PlayClick(); }

void ButtonScale::OnPointerDown(Engine::PointerEventData&) {
    // A press that comes before the first start must not let the start read the press scale.
    if (!_targetTaken) TakeTarget();
    Scale(down);
}

void ButtonScale::OnPointerUp(Engine::PointerEventData&) {
    if (!_targetTaken) TakeTarget();
    Scale(mScale);
}

void ButtonScale::OnDisable() {
    if (!_targetTaken) TakeTarget();
    // The running tween has to stop first, or it could overwrite the restored scale.
    PressFeedback::StopScale(*this);
    Target().SetLocalScale(mScale);
}

void ButtonScale::TakeTarget() {
    _targetTaken = true;
    if (!tweenTarget) tweenTarget = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&GetTransform()));
    // Read only once, since a later read could catch the button in the middle of a tween.
    mScale = Target().LocalScale();
}

void ButtonScale::Scale(glm::vec3 to) { PressFeedback::ScaleTo(*this, GetTransform(), to, duration, Engine::Ease::OutQuad); }

Engine::Transform& ButtonScale::Target() const { return tweenTarget ? static_cast<Engine::Transform&>(*tweenTarget) : GetTransform(); }
