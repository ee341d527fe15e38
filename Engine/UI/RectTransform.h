#pragma once
#include "Engine/Core/Transform.h"
#include "Engine/Render/Rect.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>

namespace Engine {

class Camera;

// Axis-aligned box in some local space, given by its centre and size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    static Bounds MinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, max - min}; }
};

// Placement of an interface element: a rectangle anchored to its parent's rectangle.
// The anchored position is kept; the transform's local position follows from it, and a local
// position set directly (by a tween, say) is read back into the anchored position.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    static void DeclareFields(FieldList<RectTransform>& fields);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetPivot(glm::vec2 value);

    // Lower-left and upper-right corners relative to the anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    // The rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    glm::vec2 Size() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> LocalCorners() const;
    std::array<glm::vec3, 4> WorldCorners() const;
    // Box around target's corners expressed in space's local space.
    static Bounds RelativeBounds(const RectTransform& space, const RectTransform& target);

    // Point on this rectangle's plane under a screen point (pixels, origin bottom-left); camera null
    // for a screen overlay. Empty when the ray misses the plane.
    std::optional<glm::vec2> ScreenPointToLocal(glm::vec2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint, const Camera* camera) const;

    RectTransform* ParentRect() const;
    // Writes the local position that the anchors ask for; placing the parents first.
    void UpdatePlacement() const;
    void UpdatePlacementChain() const;

    void FieldsWritten() override;

private:
    // Anchors, size or pivot of some rectangle changed: every kept rectangle may be out of date.
    static void SizeInputsChanged() { ++_sizeInputChanges; }
    template <typename T> static void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SizeInputsChanged();
    }

    glm::vec2 ParentSize() const;
    Rect ParentRectLocal() const;
    glm::vec2 AnchorReference() const;
    void ReadBackMoves() const;
    void Place() const;

    // First, so that with the transform's moving fields they fill one cache line: what placing the
    // rectangle reads and writes on every move.
    mutable bool _placedKnown = false;
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    // Local x, y last written here (once _placedKnown); a difference means someone moved the
    // transform directly.
    mutable glm::vec2 _placed{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    // The rectangle is kept until a rectangle's size inputs or any parent change anywhere: it
    // depends on the chain of sizes above it, which is long and read many times a frame.
    mutable Rect _rect;
    mutable unsigned long long _rectAtSizeChanges = 0;
    mutable unsigned long long _rectAtParentChanges = 0;
    static inline unsigned long long _sizeInputChanges = 1;
};

} // namespace Engine
