#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Text.h"

// Sets the application's target frame rate and shows the frame rate measured over short intervals.
class ShowFPS : public Engine::Component {
public:
    // Seconds of one measuring interval.
    float updateInterval = 0.5f;
    // Real time at the start of the current interval.
    float lastInterval = 0.0f;
    int frames = 0;
    float fps = 0.0f;
    // Where the rate shows; the text on the own object when not set.
    Engine::Ref<Engine::Text> fpsText;

    static void DeclareFields(Engine::FieldList<ShowFPS>& f) {
        f.Add("updateInterval", &ShowFPS::updateInterval).Add("fpsText", &ShowFPS::fpsText);
    }

protected:
    void Start() override;
    void Update() override;
};
