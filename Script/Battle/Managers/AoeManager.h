#pragma once
#include <map>
#include <vector>
#include "Battle/Aoe/AoeLauncher.h"
#include "Battle/Aoe/AoeState.h"
#include "Engine/Core/Object.h"

namespace Battle {

// Creates, registers and removes area effects; the area-effect step itself belongs to their own work.
class AoeManager : public Engine::Object {
public:
    std::map<int, Engine::Ref<AoeState>> aoeDict;

    AoeState* CreateAoE(const AoeLauncherRef& aoeLauncher);
    void RemoveAoE(AoeState* aoe, bool immediately = false);
    std::vector<AoeState*> GetAoes() const;
    int GenerateId() { return ++_nextId; }
    void FixedUpdate() {}

private:
    int _nextId = 0;
};

} // namespace Battle
