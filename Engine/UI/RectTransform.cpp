/*
 * Derives a rectangle's size and local position from its parent's rectangle, its anchors, pivot,
 * size delta and anchored position. The anchored position is the stored truth, and Place writes
 * the local position that follows from it. Code may also move the transform directly, so
 * ReadBackMoves compares the local position with the last one placed and turns a difference into a
 * new anchored position. Anchor and pivot setters read back first, then change, then place;
 * otherwise such a move would be lost or measured from the wrong reference. Even const queries can
 * therefore update the stored placement.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/Reflection.h"
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(RectTransform)

void RectTransform::DeclareFields(FieldList<RectTransform>& fields) {
    Transform::DeclareFields(fields);
    fields.Add("anchorMin", &RectTransform::_anchorMin)
        .Add("anchorMax", &RectTransform::_anchorMax)
        .Add("anchoredPosition", &RectTransform::_anchoredPosition)
        .Add("sizeDelta", &RectTransform::_sizeDelta)
        .Add("pivot", &RectTransform::_pivot);
}

RectTransform* RectTransform::ParentRect() const { return FastCast<RectTransform>(Parent()); }

Rect RectTransform::ParentRectLocal() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

glm::vec2 RectTransform::ParentSize() const { return ParentRectLocal().Size(); }

glm::vec2 RectTransform::AnchorReference() const {
    Rect parent = ParentRectLocal();
    // The pivot picks a point between the two anchors. For a parent from -100 to 100, anchors 0
    // and 1 and pivot 0.25, the reference is -100 + 200 * 0.25 = -50.
    glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent.Min() + parent.Size() * anchor;
}

void RectTransform::ReadBackMoves() const {
    glm::vec2 local(LocalPosition());
    // A rectangle moved by code before its first placement (a widget put in place right after it was
    // made) keeps that move as well.
    const bool movedBeforePlacement = !_placedKnown && MovedByCode();
    if ((_placedKnown && local != _placed) || movedBeforePlacement) {
        _anchoredPosition = local - AnchorReference();
        _placed = local;
        _placedKnown = true;
    }
}

void RectTransform::Place() const {
    glm::vec3 local = LocalPosition();
    glm::vec2 wanted = AnchorReference() + _anchoredPosition;
    // Writing only on a real difference leaves a settled transform untouched.
    if (glm::vec2(local) != wanted) {
        // Writing through the base keeps the z coordinate and the transform's own bookkeeping.
        const_cast<RectTransform*>(this)->SetLocalPosition({wanted, local.z});
    }
    // Remembered so that the next read-back can tell a move made by other code from this
    // placement.
    _placed = wanted;
    _placedKnown = true;
}

void RectTransform::UpdatePlacement() const {
    ReadBackMoves();
    Place();
}

void RectTransform::UpdatePlacementChain() const {
    // Ancestors are placed from the outermost down, so a world matrix read afterwards rests on
    // settled positions. The climb ends at the first parent that is not a RectTransform.
    if (RectTransform* parent = ParentRect()) parent->UpdatePlacementChain();
    UpdatePlacement();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    ReadBackMoves();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    ReadBackMoves();
    Assign(_anchorMin, value);
    Place();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    ReadBackMoves();
    Assign(_anchorMax, value);
    Place();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    ReadBackMoves();
    Assign(_anchorMin, min);
    Assign(_anchorMax, max);
    Place();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // No read-back is needed, as the new value replaces any move made in the meantime.
    _anchoredPosition = value;
    Place();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    ReadBackMoves();
    Assign(_sizeDelta, value);
    Place();
}

void RectTransform::SetPivot(glm::vec2 value) {
    ReadBackMoves();
    Assign(_pivot, value);
    Place();
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // OffsetMin reads back outside moves before the offset is taken. The opposite corner then
    // stays put: with position 10, size delta 100 and pivot 0.5, raising the minimum from -40 to
    // -20 gives size delta 80 and position 20, and the maximum remains 60.
    glm::vec2 offset = value - OffsetMin();
    Assign(_sizeDelta, _sizeDelta - offset);
    _anchoredPosition += offset * (glm::vec2(1.0f) - _pivot);
    Place();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 offset = value - OffsetMax();
    Assign(_sizeDelta, _sizeDelta + offset);
    _anchoredPosition += offset * _pivot;
    Place();
}

// Anchors apart take a share of the parent, and the delta adjusts it: a parent 400 wide with
// anchors 0 and 1 and delta -20 gives 380. With equal anchors the delta is the size itself.
glm::vec2 RectTransform::Size() const { return ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta; }

Rect RectTransform::GetRect() const {
    // The cached rectangle stands only while both counts match those stored with it, so a change
    // to the size inputs must be counted or callers keep getting the old one.
    if (_rectAtSizeChanges == _sizeInputChanges && _rectAtParentChanges == ParentChanges()) return _rect;
    glm::vec2 size = Size();
    // The local origin is the pivot: a width of 200 with pivot 0.5 starts at x = -100.
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _rectAtSizeChanges = _sizeInputChanges;
    _rectAtParentChanges = ParentChanges();
    return _rect;
}

void RectTransform::FieldsWritten() {
    Transform::FieldsWritten();
    // Registered fields point straight at the members and bypass the setters, so a write through
    // them is reported as a size change here.
    SizeInputsChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    ReadBackMoves();
    // Solves Size for the delta: 300 wide in a parent of 400 with anchors 0 and 1 needs -100.
    Assign(_sizeDelta[i], size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]));
    Place();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Assign(_anchorMin[axis], anchor);
    Assign(_anchorMax[axis], anchor);
    Assign(_sizeDelta[axis], size);
    // Measured from the chosen edge to the pivot, negative when going down or left: top inset 10,
    // size 40 and pivot 0.5 give -10 - 20 = -30.
    float position = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    // Reading back after the anchor change is fine here: the changed axis is overwritten on the
    // next line, and the other axis still has its old reference. Without it, an outside move along
    // that other axis would be lost.
    ReadBackMoves();
    _anchoredPosition[axis] = position;
    Place();
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const {
    Rect r = GetRect();
    return {glm::vec3(r.x, r.y, 0), glm::vec3(r.x, r.y + r.height, 0), glm::vec3(r.x + r.width, r.y + r.height, 0),
            glm::vec3(r.x + r.width, r.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    UpdatePlacementChain();
    std::array<glm::vec3, 4> corners = LocalCorners();
    glm::mat4 toWorld = LocalToWorldMatrix();
    for (glm::vec3& corner : corners) corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
    return corners;
}

Bounds RectTransform::RelativeBounds(const RectTransform& space, const RectTransform& target) {
    space.UpdatePlacementChain();
    glm::mat4 toSpace = space.WorldToLocalMatrix();
    // Inverted extremes, so the first corner replaces both. All four corners are needed because
    // the target may be rotated in the given space.
    glm::vec3 min(1e30f), max(-1e30f);
    for (const glm::vec3& corner : target.WorldCorners()) {
        glm::vec3 p(toSpace * glm::vec4(corner, 1.0f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return Bounds::MinMax(min, max);
}

std::optional<glm::vec2> RectTransform::ScreenPointToLocal(glm::vec2 screenPoint, const Camera* camera) const {
    UpdatePlacementChain();
    glm::vec3 origin(screenPoint, 0.0f);
    // Without a camera the screen point itself serves as the world point, at z 0.
    if (camera) origin = camera->ScreenToWorldPoint({screenPoint, 0.0f});
    glm::mat4 toWorld = LocalToWorldMatrix();
    glm::vec3 planePoint(toWorld[3]);
    glm::vec3 normal = glm::normalize(glm::vec3(toWorld * glm::vec4(0, 0, 1, 0)));
    // The view looks along +z, whether over the screen or through an orthographic camera.
    const glm::vec3 direction(0, 0, 1);
    float facing = glm::dot(normal, direction);
    // The plane is seen edge-on, so the view line has no single point on it, and the division
    // below would blow up.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // Distance along the view to the plane: from z 0 to a facing plane at z 5 it is 5, and a
    // flipped normal changes both signs and gives 5 again. Negative values are accepted, so planes
    // behind the origin count too.
    float t = glm::dot(planePoint - origin, normal) / facing;
    glm::vec3 hit = origin + direction * t;
    return glm::vec2(glm::inverse(toWorld) * glm::vec4(hit, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint, const Camera* camera) const {
    auto local = ScreenPointToLocal(screenPoint, camera);
    // An edge-on rectangle yields no local point and so counts as missed.
    return local && GetRect().Contains(*local);
}

} // namespace Engine
