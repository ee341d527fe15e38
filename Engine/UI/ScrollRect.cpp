/*
 * Turns drags, wheel turns and leftover velocity into changes of the content's anchored position.
 * The drag, wheel and per-frame steps each work out a wanted position, ask CalculateOffset how far
 * it leaves a gap at the view's ends, and pass the result to SetContentPosition, which holds
 * locked axes still and reports movement. Measuring is done in the view's local space. Dragging
 * sets no velocity itself: LateUpdate derives it from the content's movement and spends it after
 * the drag ends.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(ScrollRect)

namespace {
// Levels off towards viewSize as the overshoot grows and keeps its sign: 100 past the end of a
// 100-unit view shows as about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

} // namespace

void ScrollRect::DeclareFields(FieldList<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::content)
        .Add("viewport", &ScrollRect::viewport)
        .Add("horizontal", &ScrollRect::horizontal)
        .Add("vertical", &ScrollRect::vertical)
        .Add("movementType", &ScrollRect::movementType)
        .Add("elasticity", &ScrollRect::elasticity)
        .Add("inertia", &ScrollRect::inertia)
        .Add("decelerationRate", &ScrollRect::decelerationRate)
        .Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

RectTransform& ScrollRect::View() const {
    if (RectTransform* view = viewport.Get()) return *view;
    return FastCastRef<RectTransform>(GetTransform());
}

ScrollRect::Extents ScrollRect::Measure() const {
    RectTransform& view = View();
    Rect viewRect = view.GetRect();
    Extents extents;
    extents.view = Bounds::MinMax({viewRect.Min(), 0.0f}, {viewRect.Max(), 0.0f});
    if (!content) return extents;
    extents.content = RectTransform::RelativeBounds(view, *content);
    // Content smaller than the view counts as filling it, placed by its pivot.
    glm::vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = extents.view.size[axis] - extents.content.size[axis];
        if (excess > 0.0f) {
            // Shifting the centre keeps the pivot point where it was: in a view 0..100, content
            // 60..100 with pivot 1 has excess 60, so its centre goes from 80 to 50 and it spans
            // 0..100.
            extents.content.center[axis] -= excess * (pivot[axis] - 0.5f);
            extents.content.size[axis] = extents.view.size[axis];
        }
    }
    return extents;
}

// The correction is zero while the view stays covered. With the view at 0..100 and content at
// 0..300, a delta of 20 opens a gap below and gives -20. Measure has already widened small
// content, so both ends cannot gap at once.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Extents e = Measure();
    bool allowed[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        float min = e.content.Min()[axis] + delta[axis], max = e.content.Max()[axis] + delta[axis];
        float minOffset = e.view.Min()[axis] - min, maxOffset = e.view.Max()[axis] - max;
        if (minOffset < -0.001f) offset[axis] = minOffset;
        else if (maxOffset > 0.001f) offset[axis] = maxOffset;
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    Extents e = Measure();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = e.content.size[axis] - e.view.size[axis];
        float shift = e.view.Min()[axis] - e.content.Min()[axis];
        // Content at -50..250 in a view 0..100 hides 200 and is shifted by 50, giving 0.25. With
        // nothing hidden there is no ratio to take, so the result snaps to an end.
        result[axis] = hidden <= 0.0f ? (shift > 0.001f ? 1.0f : 0.0f) : shift / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    Extents e = Measure();
    float hidden = e.content.size[axis] - e.view.size[axis];
    // Inverse of NormalizedPosition: 0.25 of 200 hidden units puts the content's lower end 50
    // below the view's. The value is not clamped, so one outside 0..1 lands past an end.
    float wantedMin = e.view.Min()[axis] - value * hidden;
    float delta = wantedMin - e.content.Min()[axis];
    if (std::abs(delta) <= 0.001f) return;
    glm::vec2 position = content->AnchoredPosition();
    position[axis] += delta;
    SetContentPosition(position);
    _velocity[axis] = 0.0f;
}

// Callers must have checked that content is set, since it is dereferenced here.
void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (!horizontal) position.x = content->AnchoredPosition().x;
    if (!vertical) position.y = content->AnchoredPosition().y;
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    glm::vec2 now = content ? content->AnchoredPosition() : glm::vec2(0.0f);
    if (now == _lastNotified) return;
    // Stored before the event fires, so a listener that leads back here does not get the same
    // position reported again.
    _lastNotified = now;
    onValueChanged.Invoke(NormalizedPosition());
}

// Drops any remaining glide, so the speed measured during a drag builds up from rest.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    // From where the press began, so the threshold's travel is not lost.
    auto local = View().ScreenPointToLocal(data.pressPosition, data.pressEventCamera);
    if (!local) return;
    _pointerStart = *local;
    _contentStart = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !IsActiveAndEnabled() || !content) return;
    auto local = View().ScreenPointToLocal(data.position, data.pressEventCamera);
    if (!local) return;
    // Measured from the drag's start rather than the last event, so corrections do not pile up and
    // the content retraces its path when the pointer returns.
    glm::vec2 position = _contentStart + (*local - _pointerStart);
    glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // The full correction puts the content exactly at its end; the elastic branch then gives part
    // of the overshoot back. At 50 past the end of a 100-unit view, about 21.6 remains visible.
    position += offset;
    if (movementType == MovementType::Elastic) {
        glm::vec2 viewSize = Measure().view.size;
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

// The velocity is left alone, so LateUpdate can carry the content on from here.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::Reveal(const RectTransform& item) {
    if (!content) return;
    const Extents e = Measure();
    const Bounds target = RectTransform::RelativeBounds(View(), item);
    const bool allowed[2] = {horizontal, vertical};
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        const float low = e.view.Min()[axis] - target.Min()[axis], high = e.view.Max()[axis] - target.Max()[axis];
        // Too far down or left: raise it until its far edge shows; then make sure its near edge does.
        if (low > 0.0f) delta[axis] = low;
        // The upper limit wins, which is what shows the top of an oversized item: at -200..-50 in
        // a view 0..100, low is 200 and high is 150, so it moves 150 and its top meets the view's.
        if (high < delta[axis]) delta[axis] = high;
        // Horizontally the left edge matters instead, so the lower limit overrides for oversized
        // items.
        if (axis == 0 && target.size[axis] > e.view.size[axis]) delta[axis] = low;
    }
    delta += CalculateOffset(delta);
    _velocity = glm::vec2(0.0f);
    SetContentPosition(content->AnchoredPosition() + delta);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (_dragging || !IsActiveAndEnabled() || !content) return;
    // Turning the wheel down (or right) shows what lies below (or to the right); a view that scrolls
    // one way only takes the wheel's larger axis for that way.
    glm::vec2 turn = data.scrollDelta;
    if (vertical && !horizontal && std::abs(turn.x) > std::abs(turn.y)) turn.y = -turn.x;
    if (horizontal && !vertical && std::abs(turn.y) > std::abs(turn.x)) turn.x = -turn.y;
    // With a sensitivity of 120, a turn of (0, -1) raises the content by 120.
    glm::vec2 delta(-turn.x * scrollSensitivity, -turn.y * scrollSensitivity);
    // The wheel never pulls the content past its ends, whatever the movement type.
    delta += CalculateOffset(delta);
    // Otherwise LateUpdate would add an old glide on top of the wheel's step.
    _velocity = glm::vec2(0.0f);
    SetContentPosition(content->AnchoredPosition() + delta);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    glm::vec2 position = content->AnchoredPosition();
    if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f)) && dt > 0.0f) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                // The target is the content's resting end, and the velocity carries over between
                // frames through speed, so a glide that overshoots turns back smoothly.
                position[axis] = Smoothing::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                _velocity[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed kept after one second, whatever the frame rate:
                // at 0.135, 400 units per second falls to 54. Speeds under 1 are then cut to zero
                // so the glide ends.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        // CalculateOffset measures the content where it stands now, so it is given the step and
        // not the new position.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && inertia && dt > 0.0f) {
        glm::vec2 now = content->AnchoredPosition();
        glm::vec2 measured = (now - _previousPosition) / dt;
        // Blending evens out jerky pointer movement: a frame of 0.02 s takes a fifth of the new
        // speed, one of 0.1 s or more takes all of it. Holding still before release lets the speed
        // fade.
        _velocity = glm::mix(_velocity, measured, std::min(1.0f, dt * 10.0f));
    }
    // Recorded outside drags too, so a drag's first measurement does not span older movement.
    _previousPosition = content->AnchoredPosition();
    // Also catches moves made directly on the content by other code.
    NotifyIfMoved();
}

} // namespace Engine
