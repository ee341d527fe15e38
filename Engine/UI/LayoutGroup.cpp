/*
 * Measures and places children in a row or a column. One implementation serves both directions:
 * the stored axis is the main one, along which sizes add up, and the other is the cross axis,
 * where the largest child counts. Total answers size queries from a parent, while Arrange shares
 * out the rectangle the group really has, and both go through LayoutChildren and ChildSize, so
 * they agree on which children count and how large each one is. Arrange reads the group's own
 * rectangle, so that must be settled first.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(HorizontalLayoutGroup)
ENGINE_REGISTER_TYPE(VerticalLayoutGroup)

void Padding::DeclareFields(FieldList<Padding>& fields) {
    fields.Add("left", &Padding::left).Add("right", &Padding::right).Add("top", &Padding::top).Add("bottom", &Padding::bottom);
}

void LayoutGroup::DeclareFields(FieldList<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding).Add("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = FastCast<RectTransform>(child);
        // Only the child's own active flag is tested, so the children of a group under an inactive
        // parent can still be measured.
        if (rect && child->GetGameObject().ActiveSelf() && !LayoutUtility::IgnoresLayout(*rect)) children.push_back(rect);
    }
    return children;
}

RectTransform& LayoutGroup::Self() const { return FastCastRef<RectTransform>(GetTransform()); }

Rect LayoutGroup::InnerRect() const {
    Rect r = Self().GetRect();
    // Local y grows upwards, so the bottom padding moves the origin and the top padding only
    // shortens the height.
    return {r.x + padding.left, r.y + padding.bottom, r.width - padding.left - padding.right,
            r.height - padding.top - padding.bottom};
}

glm::vec2 LayoutGroup::Alignment() const {
    int anchor = int(childAlignment);
    // The anchor value counts in rows of three: 5 gives column 2 and row 1, hence (1, 0.5). A y of
    // 0 means the top, matching offsets that run downwards.
    return {(anchor % 3) * 0.5f, (anchor / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) {
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, offset.x, size.x);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, offset.y, size.y);
}

void LinearLayoutGroup::DeclareFields(FieldList<LinearLayoutGroup>& fields) {
    LayoutGroup::DeclareFields(fields);
    fields.Add("spacing", &LinearLayoutGroup::spacing)
        .Add("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Add("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Add("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Add("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

float LinearLayoutGroup::ChildSize(const RectTransform& child, int axis, bool preferred) const {
    bool controls = axis == 0 ? childControlWidth : childControlHeight;
    // An uncontrolled child keeps its present size, and its layout sources are not asked.
    if (!controls) return child.Size()[axis];
    return preferred ? LayoutUtility::PreferredSize(child, axis) : LayoutUtility::MinSize(child, axis);
}

float LinearLayoutGroup::Total(int axis, bool preferred) const {
    auto children = LayoutChildren();
    float pad = axis == 0 ? float(padding.left + padding.right) : float(padding.top + padding.bottom);
    float total = 0.0f;
    for (RectTransform* child : children) {
        float size = ChildSize(*child, axis, preferred);
        total = axis == _axis ? total + size : std::max(total, size);
    }
    // The check also keeps the unsigned size() - 1 from wrapping round when there are no children.
    // A row of widths 30 and 50 with spacing 10 totals 90 before padding.
    if (axis == _axis && children.size() > 1) total += spacing * float(children.size() - 1);
    return total + pad;
}

glm::vec2 LinearLayoutGroup::PreferredSize() const { return {Total(0, true), Total(1, true)}; }
glm::vec2 LinearLayoutGroup::MinSize() const { return {Total(0, false), Total(1, false)}; }

void LinearLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    Rect inner = InnerRect();
    int cross = 1 - _axis;
    bool controlMain = _axis == 0 ? childControlWidth : childControlHeight;
    bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    bool expandMain = _axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
    glm::vec2 align = Alignment();

    std::vector<float> sizes, flexible;
    float used = spacing * float(children.size() - 1), totalFlexible = 0.0f;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, _axis, true));
        // Forced expansion gives each child a weight of at least 1; a larger flexible size still
        // earns a larger share.
        flexible.push_back(std::max(LayoutUtility::FlexibleSize(*child, _axis), expandMain ? 1.0f : 0.0f));
        used += sizes.back();
        totalFlexible += flexible.back();
    }
    float available = inner.Size()[_axis];
    // Negative when the children overflow. Nothing is shrunk then; the whole run is shifted by the
    // alignment, so a centred row sticks out equally on both sides.
    float extra = available - used;
    bool stretches = extra > 0.0f && totalFlexible > 0.0f;
    // Offsets run from the top-left: x grows right, y grows down.
    float cursor = stretches ? 0.0f : extra * (_axis == 0 ? align.x : align.y);
    glm::vec2 start(float(padding.left), float(padding.top));
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        // With 300 available, children of 50 and 100 and spacing 10, extra is 140; equal weights
        // make slots of 120 and 170, which with the gap fill the 300 exactly.
        float slot = sizes[i] + (stretches ? extra * flexible[i] / totalFlexible : 0.0f);
        // An uncontrolled child does not grow with its slot; the next line aligns it inside the
        // slot instead.
        float mainSize = controlMain ? slot : sizes[i];
        float mainOffset = cursor + (slot - mainSize) * (_axis == 0 ? align.x : align.y);

        float crossAvailable = inner.Size()[cross];
        // Forced expansion across the axis resizes controlled children only. Others keep their
        // size and are just aligned.
        float crossSize = controlCross ? (expandCross ? crossAvailable : ChildSize(child, cross, true)) : child.Size()[cross];
        float crossOffset = (crossAvailable - crossSize) * (cross == 0 ? align.x : align.y);

        glm::vec2 offset = start, size;
        offset[_axis] += mainOffset;
        offset[cross] += crossOffset;
        size[_axis] = mainSize;
        size[cross] = crossSize;
        Place(child, offset, size);
        // Advances by the slot, not the child's size, so space left around an unstretched child is
        // kept.
        cursor += slot + spacing;
    }
}

} // namespace Engine
