#pragma once
#include <functional>
#include "Battle/Core/SceneObject.h"
#include "Battle/Unit/EffectTemplates.h"

namespace Battle {

// An instance of an effect template; its fill runs the card back during a revive.
class EffectObject : public SceneObject {
public:
    EffectObject(std::string path, EffectTemplate look) : SceneObject(path), templatePath(std::move(path)), look(look) {}

    std::string templatePath;
    EffectTemplate look;
    float progress = 0.0f;

    // The fill of the template's sprite from start to end over duration seconds (when the template has one).
    bool Fill(float start, float end, float duration, std::function<void()> finished);
};

} // namespace Battle
