#pragma once
#include <memory>
#include <glm/vec3.hpp>
#include "Script/Battle/Aoe/AoeModel.h"
#include "Script/Battle/Core/ObjectRef.h"

namespace Battle {

// A request to create an area effect; shared by reference, so scripts clone before changing it.
class AoeLauncher {
public:
    AoeModel model;
    glm::vec3 position{0.0f};
    ObjectRef caster;
    float radius = 0.0f;
    float duration = 0.0f;
    float degree = 0.0f;
    AoeTween tween;
    Params tweenParam;
    ParamMapRef param;

    AoeLauncher(AoeModel model, ObjectRef caster, glm::vec3 position, float radius, float duration, float degree,
                AoeTween tween = nullptr, Params tweenParam = nullptr, ParamMapRef aoeParam = nullptr)
        : model(std::move(model)), position(position), caster(std::move(caster)), radius(radius), duration(duration),
          degree(degree), tween(std::move(tween)), tweenParam(tweenParam ? std::move(tweenParam) : EmptyParams()),
          param(aoeParam ? std::move(aoeParam) : std::make_shared<ParamMap>()) {}

    // The parameter array and map stay shared with this launcher.
    AoeLauncherRef Clone() const { return std::make_shared<AoeLauncher>(*this); }
};

} // namespace Battle
