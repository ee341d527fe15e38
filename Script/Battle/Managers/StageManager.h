#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Transform.h"
#include "Script/UI/Tutorial/BattleTutorialPipeline.h"

namespace Battle {

// The stage intro: the battle waits while the two halves of the stage frame slide in.
class StageManager : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> top;
    Engine::Ref<Engine::Transform> bottom;
    Engine::Ref<BattleTutorialPipeline> tutorialPipeline;

    void Appear();
    void Start() override { Appear(); }

    static void DeclareFields(Engine::FieldList<StageManager>& f) {
        f.Add("top", &StageManager::top).Add("bottom", &StageManager::bottom).Add("tutorialPipeline", &StageManager::tutorialPipeline);
    }
};

} // namespace Battle
