#pragma once
#include <map>
#include <vector>
#include "Script/Battle/Bullet/BulletLauncher.h"
#include "Script/Battle/Bullet/BulletState.h"
#include "Engine/Core/Component.h"

namespace Battle {

class ChaState;

// Creates, registers, steps and removes the bullets of the battle.
class BulletManager : public Engine::Component {
public:
    std::map<int, Engine::Ref<BulletState>> bulletDict;

    BulletState* CreateBullet(const BulletLauncher& bulletLauncher);
    void RemoveBullet(BulletState* bullet, bool immediately = false);
    std::vector<BulletState*> GetBullets() const;
    static bool CheckCircelHit(glm::vec3 actorPos, float actorRadius, glm::vec3 bulletPos, float bulletRadius);
    int GenerateId() { return ++_nextId; }

    void FixedUpdate() override;

private:
    void StepBullet(BulletState& bullet, const std::vector<Engine::Ref<ChaState>>& fighters, float dt);
    // True when the bullet was spent by this hit and its step must end.
    bool HitFighter(BulletState& bullet, ChaState& fighter);
    bool IsHitBy(const BulletState& bullet, const ChaState& fighter, int casterSide) const;
    void AgeHitRecords(BulletState& bullet, float dt);
    // Drops the bullet from the registry and destroys it, once, without its removal hook.
    void Discard(BulletState& bullet);

    int _nextId = 0;
};

} // namespace Battle
