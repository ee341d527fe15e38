#pragma once
#include <string>
#include "Battle/Core/SceneObject.h"

// The shield display: the shield value as a label.
class ChaDefValue : public Battle::SceneObject {
public:
    using SceneObject::SceneObject;
    std::string label;
    void UpdateValue(int shield) { label = std::to_string(shield); }
};
