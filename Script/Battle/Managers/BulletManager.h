#pragma once
#include <map>
#include <vector>
#include "Battle/Bullet/BulletLauncher.h"
#include "Battle/Bullet/BulletState.h"
#include "Engine/Core/Component.h"

namespace Battle {

// Creates, registers and removes bullets; the bullet step itself belongs to the bullets' own work.
class BulletManager : public Engine::Component {
public:
    std::map<int, Engine::Ref<BulletState>> bulletDict;

    BulletState* CreateBullet(const BulletLauncher& bulletLauncher);
    void RemoveBullet(BulletState* bullet, bool immediately = false);
    std::vector<BulletState*> GetBullets() const;
    int GenerateId() { return ++_nextId; }

private:
    int _nextId = 0;
};

} // namespace Battle
