#pragma once
#include "Engine/Core/Component.h"

#include <glm/glm.hpp>

namespace Engine {

class RectTransform;
template <typename T> class FieldList;

// Anything that knows how large it would like to be: texts, images, layout groups.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual glm::vec2 PreferredSize() const = 0;
    virtual glm::vec2 MinSize() const { return glm::vec2(0.0f); }
};

// Overrides what layout groups read for its object; a negative value leaves that size alone.
class LayoutElement : public Component {
public:
    static void DeclareFields(FieldList<LayoutElement>& fields);

    bool ignoreLayout = false;
    float minWidth = -1.0f, minHeight = -1.0f;
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
};

// Sizes of an object as its layout sources and layout element report them (axis 0 x, 1 y).
namespace LayoutUtility {
float PreferredSize(const RectTransform& rect, int axis);
float MinSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);
} // namespace LayoutUtility

} // namespace Engine
