#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Text.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class RectTransform;
template <typename T> class FieldList;

// Inner margins of a layout group.
struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
    static void DeclareFields(FieldList<Padding>& fields);
};

// Places its active children (those not ignoring layout) inside its rectangle.
class LayoutGroup : public Component, public LayoutSource {
public:
    static void DeclareFields(FieldList<LayoutGroup>& fields);

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sets the children's anchors, positions and (where controlled) sizes.
    virtual void Arrange() = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& Self() const;
    Rect InnerRect() const;
    glm::vec2 Alignment() const;
    // Anchors a child to the top-left corner at the given offsets from it, with the given size.
    static void Place(RectTransform& child, glm::vec2 offsetFromTopLeft, glm::vec2 size);
};

// Stacks children in a row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    static void DeclareFields(FieldList<LinearLayoutGroup>& fields);

    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Arrange() override;
    glm::vec2 PreferredSize() const override;
    glm::vec2 MinSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    float ChildSize(const RectTransform& child, int axis, bool preferred) const;
    float Total(int axis, bool preferred) const;
    int _axis;
};

// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

// Children one under another, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace Engine
