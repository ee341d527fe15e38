#pragma once
#include <vector>
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Graphic.h"

// Greys every graphic under its object, or gives them back their own colours.
class UIGrayGroup : public Engine::Component {
public:
    void SetGray();
    void SetNormal();
    bool IsGray() const { return _gray; }

private:
    struct Kept {
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Color color;
    };
    std::vector<Kept> _kept;
    bool _gray = false;
};
