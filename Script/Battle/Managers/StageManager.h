#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

class BattleTutorialPipeline;

namespace Battle {

// The stage intro: the battle waits while the two halves of the stage frame slide in.
class StageManager : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> top;
    Engine::Ref<Engine::Transform> bottom;
    Engine::Ref<BattleTutorialPipeline> tutorialPipeline;

    void Appear();
    void Start() override { Appear(); }
};

} // namespace Battle
