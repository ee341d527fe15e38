/*
 * Declares the scripts a bullet can name for its creation, hits, removal, movement and choice of
 * target, together with the registry accessors that find them by name. Within a registry the
 * scripts share one signature, so they are interchangeable there.
 */
#pragma once
#include "Script/Battle/Bullet/BulletHooks.h"
#include "Script/DesignerScripts/Registry.h"

namespace DesignerScripts {

// The bullet scripts, by name; all registries are built together on first use.
class Bullet {
public:
    static const Registry<Battle::BulletOnCreate>& onCreateFunc();
    static const Registry<Battle::BulletOnHit>& onHitFunc();
    static const Registry<Battle::BulletOnRemoved>& onRemovedFunc();
    static const Registry<Battle::BulletTween>& bulletTween();
    static const Registry<Battle::BulletTargettingFunction>& targettingFunc();

    static void CommonBulletHit(Battle::BulletState* bullet, Battle::ChaState* target);
    static void AddBuffOnHit(Battle::BulletState* bullet, Battle::ChaState* target);
    static void ChainsHit(Battle::BulletState* bullet, Battle::ChaState* target);
    static void CreateAoEOnHit(Battle::BulletState* bullet, Battle::ChaState* target);
    static void FireAudio(Battle::BulletState* bullet);
    static void RecordBullet(Battle::BulletState* bullet);
    static void CommonBulletRemoved(Battle::BulletState* bullet);
    static void CreateAoEOnRemoved(Battle::BulletState* bullet);
    // The movement scripts return a vector for time t; an empty target is allowed, and
    // FollowingTarget then answers with straight ahead.
    static glm::vec3 FollowingTarget(float t, Battle::BulletState* bullet, const Battle::ObjectRef& target);
    static glm::vec3 SlowlyFaster(float t, Battle::BulletState* bullet, const Battle::ObjectRef& target);
    // The targeting scripts return an empty reference when they find nobody, so the result needs a
    // check before use.
    static Battle::ObjectRef GetNearestEnemy(Battle::BulletState* bullet, const std::vector<Battle::ObjectRef>& targets);
    static Battle::ObjectRef BulletCasterSelf(Battle::BulletState* bullet, const std::vector<Battle::ObjectRef>& targets);
    static Battle::ObjectRef GetEnemy(Battle::BulletState* bullet, const std::vector<Battle::ObjectRef>& targets);
    static Battle::ObjectRef GetRandomEnemy(Battle::BulletState* bullet, const std::vector<Battle::ObjectRef>& targets);

private:
    // Defined in the source file only, so registering an already declared script leaves this
    // header unchanged.
    struct Registries;
    static const Registries& All();
};

} // namespace DesignerScripts
