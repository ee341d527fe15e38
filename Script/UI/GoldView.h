#pragma once
#include "Engine/Core/Component.h"

// Shows an amount of gold in its child "level/text".
class GoldView : public Engine::Component {
public:
    void Setup(int count);
};
