#pragma once
#include <map>
#include <vector>
#include "Battle/Aoe/AoeLauncher.h"
#include "Battle/Aoe/AoeState.h"
#include "Engine/Core/Component.h"

namespace Battle {

// Creates, registers and removes area effects; the area-effect step itself belongs to their own work.
class AoeManager : public Engine::Component {
public:
    std::map<int, Engine::Ref<AoeState>> aoeDict;

    AoeState* CreateAoE(const AoeLauncherRef& aoeLauncher);
    void RemoveAoE(AoeState* aoe, bool immediately = false);
    std::vector<AoeState*> GetAoes() const;
    int GenerateId() { return ++_nextId; }

private:
    int _nextId = 0;
};

} // namespace Battle
