#pragma once
#include <glm/glm.hpp>
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/EventHandlers.h"

// Press feedback of an interface object and, when it may be dragged, its following of the pointer.
class Draggable : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    Engine::Event<> OnPointDown;
    Engine::Event<> OnPointUp;
    Engine::Event<> OnBegin;
    Engine::Event<> OnDraging;
    Engine::Event<> OnEnd;

    bool isDragging = false;
    bool canDrag = false;

    // Switches dragging on or off; nothing calls it.
    void SetDragable(bool enable) { canDrag = enable; }
    // The screen position (pixels, origin bottom-left) of the pointer that holds the object.
    glm::vec2 PointerPosition() const { return _pointer; }

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    static void DeclareFields(Engine::FieldList<Draggable>& f) { f.Add("canDrag", &Draggable::canDrag); }

protected:
    virtual void DragTo(glm::vec3 pos);
    void Update() override;

private:
    void FollowPointer();
    void ScaleTo(float scale, float duration);

    glm::vec2 _pointer{0.0f};
    glm::vec3 _beginPosition{0.0f};
};
