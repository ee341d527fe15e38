#pragma once
#include <functional>
#include <string>
#include "Battle/Core/SceneObject.h"

namespace Battle {

// A fighter's card look: the flip, and the icon and border sprites.
class CardView : public SceneObject {
public:
    using SceneObject::SceneObject;

    bool hasFlip = true;
    bool iconVisible = true;
    std::string iconSprite;
    std::string borderSprite;

    // Tweens the card's width (local x scale) to end, then calls finished.
    void Flip(float end, float duration, std::function<void()> finished);
};

} // namespace Battle
