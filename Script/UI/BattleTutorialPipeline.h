#pragma once

// Chains the battle tutorial's steps once the stage frame has arrived.
class BattleTutorialPipeline {
public:
    // Records whether the first tutorial step was finished when the battle started.
    explicit BattleTutorialPipeline(bool firstStepFinished) : _firstStepFinished(firstStepFinished) {}

    // Unless the first step was finished, the first tutorial step is due one second later.
    void Play();
    int StepsStarted() const { return _stepsStarted; }

private:
    bool _firstStepFinished;
    int _stepsStarted = 0;
};
