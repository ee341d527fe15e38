/*
 * Turns raw pointer events into handler calls on the objects under each pointer. Process updates
 * the pointer's stored data, then hands it to Press, Move, Scroll or Release, which raycast where
 * they need a target and send the calls. The state lives in one static map by pointer id, so the
 * object that took a press and the one being dragged are remembered from down to up. Events must
 * arrive in order, since each delta is measured from the previous position.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

struct PointerState {
    PointerEventData data;
    bool pressed = false;
};

struct EventState {
    float dragThreshold = 10.0f;
    std::map<int, PointerState> pointers;
};

EventState& State() {
    static EventState state;
    return state;
}

// Every handler on the object when the event arrives hears it, even when an earlier one closed the
// panel it sits on: a button's listener may destroy the popup, and its click sound must still play.
// Destroyed objects keep their memory until the end of the frame.
template <typename H, typename F> void Send(GameObject* object, const char* what, F&& call) {
    // HandlersOn gathers the list before the first call, so handlers removed by an earlier one are
    // still in it.
    for (H* handler : EventSystem::HandlersOn<H>(object)) Guarded(what, [&] { call(*handler); });
}

void Press(PointerEventData& data) {
    RaycastResult hit = EventSystem::Raycast(data.position);
    data.pointerCurrentRaycast = Ref<GameObject>(hit.gameObject);
    data.pressPosition = data.position;
    data.pressEventCamera = hit.eventCamera;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.rawPointerPress = Ref<GameObject>(hit.gameObject);

    GameObject* press = EventSystem::FindHandler<IPointerDownHandler>(hit.gameObject);
    // An object that handles only clicks still has to take the press, because Release clicks
    // nothing but the object remembered here.
    if (!press) press = EventSystem::FindHandler<IPointerClickHandler>(hit.gameObject);
    data.pointerPress = Ref<GameObject>(press);
    data.pointerDrag = Ref<GameObject>(EventSystem::FindHandler<IDragHandler>(hit.gameObject));
    Send<IPointerDownHandler>(press, "pointer down", [&](auto& h) { h.OnPointerDown(data); });
    // Sent after the drag fields are reset, so a handler can clear useDragThreshold for this press
    // and have it last.
    Send<IInitializePotentialDragHandler>(data.pointerDrag.Get(), "initialize drag",
                                          [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void Move(PointerEventData& data, bool pressed) {
    if (!pressed) return;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        float moved = glm::length(data.position - data.pressPosition);
        // With a threshold of 10, a press at (100, 100) moved to (105, 105) has gone about 7.1 and
        // waits; at (106, 108) it has gone exactly 10 and the drag begins.
        if (data.useDragThreshold && moved < State().dragThreshold) return;
        data.dragging = true;
        Send<IBeginDragHandler>(drag, "begin drag", [&](auto& h) { h.OnBeginDrag(data); });
        // A press that turned into a drag of something else is let go at once.
        GameObject* press = data.pointerPress.Get();
        // When the dragged object also took the press, it keeps it and gets its pointer up at the
        // release.
        if (press && press != drag) {
            Send<IPointerUpHandler>(press, "pointer up", [&](auto& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
        }
        // Once a drag has begun, the release no longer counts as a click, even over the same
        // object.
        data.eligibleForClick = false;
    }
    // The target is read again because the begin drag handlers were given the data and may have
    // changed it.
    Send<IDragHandler>(data.pointerDrag.Get(), "drag", [&](auto& h) { h.OnDrag(data); });
}

// The wheel goes to the nearest scroll handler above the object under the pointer, pressed or not.
void Scroll(PointerEventData& data, glm::vec2 turn) {
    RaycastResult hit = EventSystem::Raycast(data.position);
    data.scrollDelta = turn;
    Send<IScrollHandler>(EventSystem::FindHandler<IScrollHandler>(hit.gameObject), "scroll",
                         [&](auto& h) { h.OnScroll(data); });
    // The turn belongs to this event alone; later handlers given the same data see zero.
    data.scrollDelta = glm::vec2(0.0f);
}

// Ends a press in a fixed order: pointer up, click, drop, end drag. The drop goes to what lies
// under the pointer and the end to the dragged object, both while dragging is still true. The
// references are cleared last because the handlers read them.
void Release(PointerEventData& data) {
    RaycastResult hit = EventSystem::Raycast(data.position);
    data.pointerCurrentRaycast = Ref<GameObject>(hit.gameObject);
    GameObject* press = data.pointerPress.Get();
    Send<IPointerUpHandler>(press, "pointer up", [&](auto& h) { h.OnPointerUp(data); });
    GameObject* clickTarget = EventSystem::FindHandler<IPointerClickHandler>(hit.gameObject);
    // A click needs the nearest click handler under the release to be the object that took the
    // press, so sliding off a button before letting go cancels it.
    if (press && data.eligibleForClick && clickTarget == press) {
        ++data.clickCount;
        Send<IPointerClickHandler>(press, "pointer click", [&](auto& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        Send<IDropHandler>(EventSystem::FindHandler<IDropHandler>(hit.gameObject), "drop",
                           [&](auto& h) { h.OnDrop(data); });
        Send<IEndDragHandler>(data.pointerDrag.Get(), "end drag", [&](auto& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

} // namespace

float EventSystem::PixelDragThreshold() { return State().dragThreshold; }
// Negative values become 0, which lets the first move start a drag.
void EventSystem::SetPixelDragThreshold(float pixels) { State().dragThreshold = std::max(0.0f, pixels); }

// Returns the topmost graphic that accepts the point, or an empty result. A point outside a
// graphic's clip passes through to what lies behind, so masked content can't be hit.
RaycastResult EventSystem::Raycast(glm::vec2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInOrder();
    std::vector<CanvasItem> items;
    // Front to back: the last canvas drawn, and within it the last graphic drawn, is on top.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        items.clear();
        (*canvas)->Collect(items);
        Camera* camera = (*canvas)->EventCamera();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (item->clip && !item->clip->Contains(screenPoint)) continue;
            if (item->graphic->Raycast(screenPoint, camera))
                return {item->graphic, &item->graphic->GetGameObject(), camera};
        }
    }
    return {};
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        PointerState& pointer = State().pointers[event.pointerId];
        PointerEventData& data = pointer.data;
        data.pointerId = event.pointerId;
        data.delta = event.position - data.position;
        data.position = event.position;
        switch (event.phase) {
        case PointerPhase::Down:
            // A second down without an up finishes the old press first, so its handlers get their
            // pointer up and end drag.
            if (pointer.pressed) Release(data);
            pointer.pressed = true;
            Press(data);
            break;
        case PointerPhase::Move:
            Move(data, pointer.pressed);
            break;
        case PointerPhase::Up:
            if (!pointer.pressed) break;
            // An up at a new position counts as a move first, so the last stretch reaches the drag
            // handlers and can still cross the threshold.
            if (data.delta != glm::vec2(0.0f)) Move(data, true);
            pointer.pressed = false;
            Release(data);
            break;
        case PointerPhase::Scroll:
            Scroll(data, event.scrollDelta);
            break;
        }
    }
}

// A negative id asks about every known pointer. Entries outlive the release, so a lifted pointer
// is tested at its last position until Reset.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    for (const auto& [id, pointer] : State().pointers) {
        if (pointerId >= 0 && id != pointerId) continue;
        if (Raycast(pointer.data.position)) return true;
    }
    return false;
}

void EventSystem::Reset() { State().pointers.clear(); }

} // namespace Engine
