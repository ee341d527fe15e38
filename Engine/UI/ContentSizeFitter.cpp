/*
 * Resizes the object's own rectangle along one axis to the minimum or preferred size that
 * LayoutUtility reports.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Core/Reflection.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

ENGINE_REGISTER_TYPE(ContentSizeFitter)

void ContentSizeFitter::DeclareFields(FieldList<ContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::horizontalFit).Add("verticalFit", &ContentSizeFitter::verticalFit);
}

// Axis 0 is horizontal and any other value vertical. An unconstrained axis returns before the
// rectangle is touched, keeping its size; the object must have a RectTransform otherwise.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto& rect = FastCastRef<RectTransform>(GetTransform());
    float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis) : LayoutUtility::PreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Engine
