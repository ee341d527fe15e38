#include "WindowRun.h"

#include "Engine/Platform/Presentation.h"

#include <cstdio>

bool StartPresentation(const Engine::CommandLineOptions& options) {
    Engine::PresentationSettings settings;
    settings.headless = options.headless;
    settings.screenshotPath = options.screenshot;
    settings.screenshotFrame = options.frames.value_or(1);
    std::string error;
    if (!Engine::Presentation::Start(settings, error)) {
        std::fprintf(stderr, "CardGame: %s\n", error.c_str());
        return false;
    }
    return true;
}

void StopPresentation() { Engine::Presentation::Stop(); }
