#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

template <typename T> class FieldList;

// Sizes its own rectangle to what its contents prefer.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    static void DeclareFields(FieldList<ContentSizeFitter>& fields);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(int axis);
};

} // namespace Engine
