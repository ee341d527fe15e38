/*
 * Answers the size questions that layout groups ask about a child. Each query weighs two voices:
 * the object's enabled layout sources, of which the largest answer counts, and an enabled
 * LayoutElement, whose non-negative values replace that answer. A source may itself be a layout
 * group, so one query can descend through a whole subtree.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(LayoutElement)

void LayoutElement::DeclareFields(FieldList<LayoutElement>& fields) {
    fields.Add("ignoreLayout", &LayoutElement::ignoreLayout)
        .Add("minWidth", &LayoutElement::minWidth)
        .Add("minHeight", &LayoutElement::minHeight)
        .Add("preferredWidth", &LayoutElement::preferredWidth)
        .Add("preferredHeight", &LayoutElement::preferredHeight)
        .Add("flexibleWidth", &LayoutElement::flexibleWidth)
        .Add("flexibleHeight", &LayoutElement::flexibleHeight);
}

namespace LayoutUtility {

namespace {
const LayoutElement* ElementOf(const RectTransform& rect) {
    auto element = rect.GetGameObject().GetComponent<LayoutElement>();
    // A disabled element counts as absent, so its overrides and its ignoreLayout flag both lapse.
    return element && element->IsActiveAndEnabled() ? element.Get() : nullptr;
}

template <typename F> float LargestFromSources(const RectTransform& rect, F&& read) {
    // Starting from zero means an object without sources reports 0, and a negative answer never
    // gets through.
    float best = 0.0f;
    for (const auto& component : rect.GetGameObject().Components()) {
        auto* source = FastCast<const LayoutSource>(component.get());
        if (source && component->IsActiveAndEnabled()) best = std::max(best, read(*source));
    }
    return best;
}
} // namespace

float MinSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        float value = axis == 0 ? element->minWidth : element->minHeight;
        // Zero is a real override, not "unset": it lets an object shrink below what its sources
        // ask for.
        if (value >= 0.0f) return value;
    }
    return LargestFromSources(rect, [axis](const LayoutSource& s) { return s.MinSize()[axis]; });
}

float PreferredSize(const RectTransform& rect, int axis) {
    float preferred = LargestFromSources(rect, [axis](const LayoutSource& s) { return s.PreferredSize()[axis]; });
    if (const LayoutElement* element = ElementOf(rect)) {
        float value = axis == 0 ? element->preferredWidth : element->preferredHeight;
        if (value >= 0.0f) preferred = value;
    }
    // The minimum wins over a smaller preference, even an explicit one: preferred 50 with minimum
    // 80 reports 80.
    return std::max(preferred, MinSize(rect, axis));
}

float FlexibleSize(const RectTransform& rect, int axis) {
    // The default of -1 becomes 0 here, so weights can be summed without a negative share.
    if (const LayoutElement* element = ElementOf(rect)) return std::max(0.0f, axis == 0 ? element->flexibleWidth : element->flexibleHeight);
    return 0.0f;
}

bool IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* element = ElementOf(rect);
    return element && element->ignoreLayout;
}

} // namespace LayoutUtility

} // namespace Engine
