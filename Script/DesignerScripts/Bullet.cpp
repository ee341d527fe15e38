#include "DesignerScripts/Bullet.h"

namespace DesignerScripts {

using namespace Battle;

struct Bullet::Registries {
    Registry<BulletOnCreate> onCreate;
    Registry<BulletOnHit> onHit;
    Registry<BulletOnRemoved> onRemoved;
    Registry<BulletTween> tween;
    Registry<BulletTargettingFunction> targetting;

    Registries() {
        for (const char* key : {"RecordBullet", "FireAudio"}) onCreate.Add(key, Unwritten<void, BulletState*>);
        for (const char* key : {"CommonBulletHit", "AddBuffOnHit", "CreateAoEOnHit", "ChainsHit"})
            onHit.Add(key, Unwritten<void, BulletState*, ChaState*>);
        for (const char* key : {"CommonBulletRemoved", "CreateAoEOnRemoved"}) onRemoved.Add(key, Unwritten<void, BulletState*>);
        // Until the motion scripts exist a bullet flies straight along its heading.
        for (const char* key : {"FollowingTarget", "SlowlyFaster"})
            tween.Add(key, [](float, BulletState*, const ObjectRef&) { return glm::vec3(0.0f, 1.0f, 0.0f); });
        for (const char* key : {"GetNearestEnemy", "BulletCasterSelf", "GetEnemy", "GetRandomEnemy"})
            targetting.Add(key, Unwritten<ObjectRef, BulletState*, const std::vector<ObjectRef>&>);
    }
};

const Bullet::Registries& Bullet::All() {
    static const Registries registries;
    return registries;
}

const Registry<BulletOnCreate>& Bullet::onCreateFunc() { return All().onCreate; }
const Registry<BulletOnHit>& Bullet::onHitFunc() { return All().onHit; }
const Registry<BulletOnRemoved>& Bullet::onRemovedFunc() { return All().onRemoved; }
const Registry<BulletTween>& Bullet::bulletTween() { return All().tween; }
const Registry<BulletTargettingFunction>& Bullet::targettingFunc() { return All().targetting; }

} // namespace DesignerScripts
