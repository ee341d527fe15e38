#pragma once
#include <string>
#include "Engine/Core/Component.h"

// The shield display: the shield value as a label.
class ChaDefValue : public Engine::Component {
public:
    std::string label;
    void UpdateValue(int shield) { label = std::to_string(shield); }
};
