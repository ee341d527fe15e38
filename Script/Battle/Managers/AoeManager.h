#pragma once
#include <map>
#include <vector>
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Aoe/AoeState.h"
#include "Engine/Core/Component.h"

namespace Battle {

class BulletState;
class ChaState;

// Creates, registers, steps and removes the area effects of the battle.
class AoeManager : public Engine::Component {
public:
    std::map<int, Engine::Ref<AoeState>> aoeDict;

    AoeState* CreateAoE(const AoeLauncherRef& aoeLauncher);
    void RemoveAoE(AoeState* aoe, bool immediately = false);
    // The registered area effects in order; nothing calls it.
    std::vector<AoeState*> GetAoes() const;
    int GenerateId() { return ++_nextId; }

    void FixedUpdate() override;

private:
    // What every area effect of one step sees.
    struct Snapshot {
        std::vector<Engine::Ref<ChaState>> fighters;
        std::vector<Engine::Ref<BulletState>> bullets;
    };

    void StepAoe(AoeState& aoe, const Snapshot& snapshot, float dt);
    void FillOnCreate(AoeState& aoe, const Snapshot& snapshot);
    // Each returns false when a hook destroyed the area effect.
    bool TrackFighters(AoeState& aoe, const Snapshot& snapshot);
    bool TrackBullets(AoeState& aoe, const Snapshot& snapshot);
    void EndOrTick(AoeState& aoe, float dt);
    // Drops the area effect from the registry and destroys it, once, without its removal hook.
    void Discard(AoeState& aoe);

    int _nextId = 0;
};

} // namespace Battle
