#pragma once
#include <glm/vec3.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Ease.h"

// The press feel shared by selectable cells and scaled buttons: the click sound and the scale tween.
class PressFeedback {
public:
    inline static const char* const ClickSound = "button";

    // The interface sound "button", not looped, no end callback.
    static void PlayClick();
    // Tweens the transform's scale to `to`. The owner holds one scale tween at a time: a new one
    // ends the one still running, so a quick tap cannot leave the press scale behind.
    static void ScaleTo(const Engine::Object& owner, Engine::Transform& transform, glm::vec3 to, float duration,
                        Engine::Ease ease = Engine::Ease::OutQuad);
    // Ends the owner's running scale tween where it is.
    static void StopScale(const Engine::Object& owner);
};
