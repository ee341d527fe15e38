#pragma once
#include "Engine/Core/Component.h"

// Chains the battle tutorial's steps once the stage frame has arrived.
class BattleTutorialPipeline : public Engine::Component {
public:
    // Whether the first tutorial step was finished when the battle started.
    bool firstStepFinished = false;

    // Unless the first step was finished, the first tutorial step is due one second later.
    void Play();
    int StepsStarted() const { return _stepsStarted; }

private:
    int _stepsStarted = 0;
};
