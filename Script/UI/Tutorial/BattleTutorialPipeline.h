#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Script/Data/TutorialType.h"

namespace Battle {
class ChaState;
}

// Chains the first battle's seven tutorial steps once the stage frame has arrived.
class BattleTutorialPipeline : public Engine::Component {
public:
    // Shown only in a battle that starts with the first step unfinished.
    Engine::Ref<Engine::GameObject> open;
    // Whether the first step was finished when the battle started; read once.
    bool finished = false;

    // Unless the first step was finished, the first step is due one second of game time later.
    void Play();

    void Tutorial();
    void Tutorial2();
    void Tutorial3();
    void Tutorial4();
    void Tutorial5();
    void Tutorial6();
    void Tutorial7();

    static void DeclareFields(Engine::FieldList<BattleTutorialPipeline>& f) { f.Add("open", &BattleTutorialPipeline::open); }

protected:
    void Start() override;

private:
    using StepMethod = void (BattleTutorialPipeline::*)();

    // A step pointing at a widget of a fighter's display; not shown when any part is missing.
    void ShowAt(Data::TutorialType step, Battle::ChaState* fighter, const std::string& widget, StepMethod next);
    void ShowStep(Data::TutorialType step, Engine::Transform* target, StepMethod next);
};
