/*
 * Bundles a bullet's design with the aim, speed and hooks of one shot;
 * BulletState::InitByBulletLauncher copies it into a live bullet.
 */
#pragma once
#include <glm/vec3.hpp>
#include "Script/Battle/Bullet/BulletModel.h"
#include "Script/Battle/Core/ObjectRef.h"

namespace Battle {

// A request to fire a bullet.
struct BulletLauncher {
    BulletModel model;
    ObjectRef caster;
    glm::vec3 firePosition{0.0f};
    // Degrees from +y towards +x: with a force of (0, 1), 0 flies along y and 90 along x.
    float fireDegree = 0.0f;
    float speed = 0.0f;
    float duration = 0.0f;
    // When empty, the bullet follows no target.
    BulletTargettingFunction targetFunc;
    BulletTween tween;
    // Steers from fireDegree on every step instead of from the bullet's current angle.
    bool useFireDegreeForever = false;
    float canHitAfterCreated = 0.0f;
    // Copied into the bullet; null gives it an empty map.
    ParamMapRef param;

    BulletLauncher() = default;
    BulletLauncher(BulletModel model, ObjectRef caster, glm::vec3 firePos, float degree, float speed, float duration,
                   float canHitAfterCreated = 0.0f, BulletTween tween = nullptr, BulletTargettingFunction targetFunc = nullptr,
                   bool useFireDegree = false, ParamMapRef param = nullptr)
        : model(std::move(model)), caster(std::move(caster)), firePosition(firePos), fireDegree(degree), speed(speed),
          duration(duration), targetFunc(std::move(targetFunc)), tween(std::move(tween)),
          useFireDegreeForever(useFireDegree), canHitAfterCreated(canHitAfterCreated), param(std::move(param)) {}
};

} // namespace Battle
