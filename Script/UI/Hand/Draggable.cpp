#include "Script/UI/Hand/Draggable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Script/UI/Common/PressFeedback.h"

ENGINE_REGISTER_TYPE(Draggable)

void Draggable::OnPointerDown(Engine::PointerEventData& data) {
    _pointer = data.position;
    ScaleTo(1.15f, 0.2f);
    OnPointDown.Invoke();
}

void Draggable::OnPointerUp(Engine::PointerEventData& data) {
    _pointer = data.position;
    ScaleTo(1.0f, 0.15f);
    OnPointUp.Invoke();
}

void Draggable::OnBeginDrag(Engine::PointerEventData& data) {
    if (isDragging) return;
    _pointer = data.position;
    _beginPosition = GetTransform().Position();
    isDragging = true;
    if (canDrag) GetTransform().SetAsLastSibling();
    OnBegin.Invoke();
}

// The object follows the pointer once a frame, not at each move; only the pointer is noted here.
void Draggable::OnDrag(Engine::PointerEventData& data) { _pointer = data.position; }

void Draggable::OnEndDrag(Engine::PointerEventData& data) {
    // The object stays where the last frame put it: a release is judged there.
    _pointer = data.position;
    isDragging = false;
    OnEnd.Invoke();
}

void Draggable::Update() {
    if (canDrag && isDragging) FollowPointer();
}

void Draggable::FollowPointer() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // At the object's own depth, so following changes only x and y.
    const float depth = GetTransform().Position().z - camera->GetTransform().Position().z;
    DragTo(camera->ScreenToWorldPoint(glm::vec3(_pointer, depth)));
}

void Draggable::DragTo(glm::vec3 pos) {
    GetTransform().SetPosition(pos);
    OnDraging.Invoke();
}

void Draggable::ScaleTo(float scale, float duration) {
    PressFeedback::ScaleTo(*this, GetTransform(), glm::vec3(scale), duration, Engine::Ease::OutQuad);
}
