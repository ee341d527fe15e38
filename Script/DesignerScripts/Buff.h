#pragma once
#include "Battle/Buff/BuffHooks.h"
#include "DesignerScripts/Registry.h"

namespace DesignerScripts {

// The buff hook scripts, by name; all eight registries are built together on first use.
class Buff {
public:
    static const Registry<Battle::BuffOnOccur>& onOccurFunc();
    static const Registry<Battle::BuffOnRemoved>& onRemovedFunc();
    static const Registry<Battle::BuffOnTick>& onTickFunc();
    static const Registry<Battle::BuffOnCast>& onCastFunc();
    static const Registry<Battle::BuffOnHit>& onHitFunc();
    static const Registry<Battle::BuffOnBeHurt>& beHurtFunc();
    static const Registry<Battle::BuffOnKill>& onKillFunc();
    static const Registry<Battle::BuffOnBeKilled>& beKilledFunc();

private:
    struct Registries;
    static const Registries& All();
};

} // namespace DesignerScripts
