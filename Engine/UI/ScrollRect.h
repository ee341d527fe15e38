#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

template <typename T> class FieldList;

// Lets the player drag a content rectangle inside a viewport; the viewport's RectMask2D clips it.
// Normalised position (0, 0) shows the content's lower-left end, (1, 1) its upper-right end.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    static void DeclareFields(FieldList<ScrollRect>& fields);

    Ref<RectTransform> content;
    // The visible area; this object's rectangle when absent.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // How far one notch of the mouse wheel moves the content, in the content's units.
    float scrollSensitivity = 120.0f;
    // Called with the normalised position whenever the content moves.
    Event<glm::vec2> onValueChanged;

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    // Moves the content at once, as little as it can, so the item (a descendant of the content) lies
    // wholly inside the view; an item larger than the view shows its top (or left) edge.
    void Reveal(const RectTransform& item);
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    struct Extents {
        Bounds view;
        Bounds content;
    };
    RectTransform& View() const;
    Extents Measure() const;
    // How far the content must move so it covers the view, after moving it by delta.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentPosition(glm::vec2 position);
    void NotifyIfMoved();

    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _velocity{0.0f};
    glm::vec2 _previousPosition{0.0f};
    glm::vec2 _lastNotified{-1.0f};
};

} // namespace Engine
