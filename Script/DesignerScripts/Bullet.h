#pragma once
#include "Battle/Bullet/BulletHooks.h"
#include "DesignerScripts/Registry.h"

namespace DesignerScripts {

// The bullet scripts, by name; all registries are built together on first use.
class Bullet {
public:
    static const Registry<Battle::BulletOnCreate>& onCreateFunc();
    static const Registry<Battle::BulletOnHit>& onHitFunc();
    static const Registry<Battle::BulletOnRemoved>& onRemovedFunc();
    static const Registry<Battle::BulletTween>& bulletTween();
    static const Registry<Battle::BulletTargettingFunction>& targettingFunc();

private:
    struct Registries;
    static const Registries& All();
};

} // namespace DesignerScripts
