/*
 * Ties the names of bullet scripts to the functions that carry them out. One Registries object
 * holds five registries, one for each kind of callback, and its constructor fills them. The public
 * accessors reach it through All() and hand out read-only references.
 */
#include "Script/DesignerScripts/Bullet.h"

namespace DesignerScripts {

using namespace Battle;

struct Bullet::Registries {
    Registry<BulletOnCreate> onCreate;
    Registry<BulletOnHit> onHit;
    Registry<BulletOnRemoved> onRemoved;
    Registry<BulletTween> tween;
    Registry<BulletTargettingFunction> targetting;

    Registries() {
        // Names should be unique within a registry: Add on a repeated key leaves the index at the
        // first entry, so the later callback would be listed by Keys() but not found by Find.
        onCreate.Add("RecordBullet", &Bullet::RecordBullet);
        onCreate.Add("FireAudio", &Bullet::FireAudio);
        onHit.Add("CommonBulletHit", &Bullet::CommonBulletHit);
        onHit.Add("AddBuffOnHit", &Bullet::AddBuffOnHit);
        onHit.Add("CreateAoEOnHit", &Bullet::CreateAoEOnHit);
        onHit.Add("ChainsHit", &Bullet::ChainsHit);
        onRemoved.Add("CommonBulletRemoved", &Bullet::CommonBulletRemoved);
        onRemoved.Add("CreateAoEOnRemoved", &Bullet::CreateAoEOnRemoved);
        tween.Add("FollowingTarget", &Bullet::FollowingTarget);
        tween.Add("SlowlyFaster", &Bullet::SlowlyFaster);
        targetting.Add("GetNearestEnemy", &Bullet::GetNearestEnemy);
        targetting.Add("BulletCasterSelf", &Bullet::BulletCasterSelf);
        targetting.Add("GetEnemy", &Bullet::GetEnemy);
        targetting.Add("GetRandomEnemy", &Bullet::GetRandomEnemy);
    }
};

const Bullet::Registries& Bullet::All() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the references handed out stay valid.
    static const Registries registries;
    return registries;
}

const Registry<BulletOnCreate>& Bullet::onCreateFunc() { return All().onCreate; }
const Registry<BulletOnHit>& Bullet::onHitFunc() { return All().onHit; }
const Registry<BulletOnRemoved>& Bullet::onRemovedFunc() { return All().onRemoved; }
const Registry<BulletTween>& Bullet::bulletTween() { return All().tween; }
const Registry<BulletTargettingFunction>& Bullet::targettingFunc() { return All().targetting; }

} // namespace DesignerScripts
