#include "DesignerScripts/AoE.h"

namespace DesignerScripts {

using namespace Battle;
using Objects = const std::vector<ObjectRef>&;

struct AoE::Registries {
    Registry<AoeOnCreate> onCreate;
    Registry<AoeOnRemoved> onRemoved;
    Registry<AoeOnTick> onTick;
    Registry<AoeOnCharacterEnter> onChaEnter;
    Registry<AoeOnCharacterLeave> onChaLeave;
    Registry<AoeOnBulletEnter> onBulletEnter;
    Registry<AoeOnBulletLeave> onBulletLeave;
    Registry<AoeTween> aoeTween;

    Registries() {
        for (const char* key : {"CreateSightEffect", "FollowCaster"}) onCreate.Add(key, Unwritten<void, AoeState*>);
        for (const char* key : {"DoDamageOnRemoved", "CreateAoeOnRemoved"}) onRemoved.Add(key, Unwritten<void, AoeState*>);
        onTick.Add("OnAoeTick", Unwritten<void, AoeState*>);
        for (const char* key : {"DoDamageToEnterCha", "OnChaEnter"}) onChaEnter.Add(key, Unwritten<void, AoeState*, Objects>);
        onBulletEnter.Add("RemoveBullet", Unwritten<void, AoeState*, Objects>);
        aoeTween.Add("AroundCaster", Unwritten<std::shared_ptr<AoeMoveInfo>, AoeState*, float>);
    }
};

const AoE::Registries& AoE::All() {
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
