/*
 * Ties the names of area-effect scripts to their functions, with one registry per hook. The first
 * accessor call builds all of them through All, and later calls return references into that same
 * object, which lives until the program ends.
 */
#include "Script/DesignerScripts/AoE.h"

namespace DesignerScripts {

using namespace Battle;

struct AoE::Registries {
    Registry<AoeOnCreate> onCreate;
    Registry<AoeOnRemoved> onRemoved;
    Registry<AoeOnTick> onTick;
    Registry<AoeOnCharacterEnter> onChaEnter;
    Registry<AoeOnCharacterLeave> onChaLeave;
    Registry<AoeOnBulletEnter> onBulletEnter;
    Registry<AoeOnBulletLeave> onBulletLeave;
    Registry<AoeTween> aoeTween;

    // A name is found only through the hook it is added to: RemoveBullet is known to
    // onBulletEnterFunc and to no other accessor. A new script belongs in the registry whose
    // function type it matches.
    Registries() {
        onCreate.Add("CreateSightEffect", &AoE::CreateSightEffect);
        onCreate.Add("FollowCaster", &AoE::FollowCaster);
        onRemoved.Add("DoDamageOnRemoved", &AoE::DoDamageOnRemoved);
        onRemoved.Add("CreateAoeOnRemoved", &AoE::CreateAoeOnRemoved);
        onTick.Add("OnAoeTick", &AoE::OnAoeTick);
        onChaEnter.Add("DoDamageToEnterCha", &AoE::DoDamageToEnterCha);
        onChaEnter.Add("OnChaEnter", &AoE::OnChaEnter);
        onBulletEnter.Add("RemoveBullet", &AoE::RemoveBullet);
        aoeTween.Add("AroundCaster", &AoE::AroundCaster);
    }
};

const AoE::Registries& AoE::All() {
    // A local static is built on first use, so other static objects may ask for a registry during
    // their own construction.
    static const Registries registries;
    return registries;
}

const Registry<AoeOnCreate>& AoE::onCreateFunc() { return All().onCreate; }
const Registry<AoeOnRemoved>& AoE::onRemovedFunc() { return All().onRemoved; }
const Registry<AoeOnTick>& AoE::onTickFunc() { return All().onTick; }
const Registry<AoeOnCharacterEnter>& AoE::onChaEnterFunc() { return All().onChaEnter; }
const Registry<AoeOnCharacterLeave>& AoE::onChaLeaveFunc() { return All().onChaLeave; }
const Registry<AoeOnBulletEnter>& AoE::onBulletEnterFunc() { return All().onBulletEnter; }
const Registry<AoeOnBulletLeave>& AoE::onBulletLeaveFunc() { return All().onBulletLeave; }
const Registry<AoeTween>& AoE::aoeTweenFunc() { return All().aoeTween; }

} // namespace DesignerScripts
