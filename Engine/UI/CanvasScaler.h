#pragma once
#include "Engine/Core/Component.h"

#include <glm/glm.hpp>

namespace Engine {

template <typename T> class FieldList;

// Scales a screen canvas from its reference resolution to the real screen size.
class CanvasScaler : public Component {
public:
    static void DeclareFields(FieldList<CanvasScaler>& fields);

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the width, 1 the height, in between blends them logarithmically.
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    float ScaleFor(glm::vec2 screenSize) const;
};

} // namespace Engine
