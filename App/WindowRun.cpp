#include "App/WindowRun.h"

#include "Engine/Platform/Presentation.h"

#include <cstdio>

bool StartPresentation(const Engine::CommandLineOptions& options) {
    Engine::PresentationSettings settings;
    settings.headless = options.headless;
    // The name the start screen shows.
    settings.window.title = "义肢剑客";
    settings.screenshotPath = options.screenshot;
    // The last frame, whether --frames ends the run or the player closes the window.
    settings.screenshotFrame = 0;
    std::string error;
    if (!Engine::Presentation::Start(settings, error)) {
        std::fprintf(stderr, "CardGame: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool FinishScreenshot() { return Engine::Presentation::FinishScreenshot(); }

void StopPresentation() { Engine::Presentation::Stop(); }
