/*
 * Describes a kind of bullet as a plain value: BulletLauncher carries a copy and BulletState takes
 * its own, which SetRadius can change without touching the design.
 */
#pragma once
#include <cstdint>
#include <string>
#include "Script/Battle/Bullet/BulletHooks.h"
#include "Script/Battle/Core/Params.h"
#include "Script/Records/MoveType.h"

namespace Battle {

// The design of a bullet: look, hooks, hit circle and which sides it hits.
struct BulletModel {
    std::string id;
    std::string viewTemplate;
    float radius = 0.45f;
    // Becomes the starting hp of the live bullet.
    std::int32_t hitTimes = 1;
    // Starts the timer of each new hit record; CanHit refuses that target while its record stays
    // in the list.
    float sameTargetDelay = 0.1f;
    BulletOnCreate onCreate;
    Params onCreateParam;
    BulletOnHit onHit;
    Params onHitParams;
    BulletOnRemoved onRemoved;
    Params onRemovedParams;
    MoveType moveType = MoveType::fly;
    // Also picks the motion: false turns smoothMove on in the live bullet.
    bool removeOnObstacle = true;
    bool hitFoe = true;
    bool hitAlly = false;

    BulletModel() = default;
    BulletModel(std::string id, std::string viewTemplate, const std::string& onCreate = "", Params createParams = nullptr,
                const std::string& onHit = "", Params onHitParams = nullptr, const std::string& onRemoved = "",
                Params onRemovedParams = nullptr, MoveType moveType = MoveType::fly, bool removeOnObstacle = true,
                float radius = 0.45f, std::int32_t hitTimes = 1, float sameTargetDelay = 0.1f, bool hitFoe = true,
                bool hitAlly = false);
};

} // namespace Battle
