/*
 * Declares the area-effect scripts and the per-hook registries through which they are looked up by
 * name. Callers fetch a registry, find a script and call it with the area; the scripts read their
 * settings from that area and keep no state in this class.
 */
#pragma once
#include "Script/Battle/Aoe/AoeHooks.h"
#include "Script/DesignerScripts/Registry.h"

namespace DesignerScripts {

// The area-effect scripts, by name; all registries are built together on first use.
class AoE {
public:
    static const Registry<Battle::AoeOnCreate>& onCreateFunc();
    static const Registry<Battle::AoeOnRemoved>& onRemovedFunc();
    static const Registry<Battle::AoeOnTick>& onTickFunc();
    static const Registry<Battle::AoeOnCharacterEnter>& onChaEnterFunc();
    static const Registry<Battle::AoeOnCharacterLeave>& onChaLeaveFunc();
    static const Registry<Battle::AoeOnBulletEnter>& onBulletEnterFunc();
    static const Registry<Battle::AoeOnBulletLeave>& onBulletLeaveFunc();
    static const Registry<Battle::AoeTween>& aoeTweenFunc();

    static void OnChaEnter(Battle::AoeState* aoe, const std::vector<Battle::ObjectRef>& entered);
    static void DoDamageToEnterCha(Battle::AoeState* aoe, const std::vector<Battle::ObjectRef>& entered);
    static void DoDamageOnRemoved(Battle::AoeState* aoe);
    static void CreateAoeOnRemoved(Battle::AoeState* aoe);
    static void RemoveBullet(Battle::AoeState* aoe, const std::vector<Battle::ObjectRef>& entered);
    static void CreateSightEffect(Battle::AoeState* aoe);
    static void FollowCaster(Battle::AoeState* aoe);
    static void OnAoeTick(Battle::AoeState* aoe);
    static std::shared_ptr<Battle::AoeMoveInfo> AroundCaster(Battle::AoeState* aoe, float t);

private:
    // Only declared here, so registering another name leaves this header unchanged.
    struct Registries;
    // Returned as const, so the tables cannot be altered through the accessors once built.
    static const Registries& All();
};

} // namespace DesignerScripts
