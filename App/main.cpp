#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/CommandLine.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/Tween/TweenManager.h"
#include "WindowRun.h"

#include <cstdio>

namespace {

void Configure(const Engine::CommandLineOptions& options) {
    Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    if (!options.dataDir.empty()) Engine::Paths::SetDataDir(options.dataDir);
    if (options.seed) Engine::SeedAll(*options.seed);
    Engine::Application::SetHeadless(options.headless);
    Engine::Application::SetTweenHook([](float scaledDelta) { Engine::TweenManager::Update(scaledDelta); });
}

void Shutdown() {
    StopPresentation();
    Engine::Scheduler::Reset();
    Engine::Audio::Shutdown();
    Engine::Resources::UnloadAll();
    Engine::World::Reset();
}

} // namespace

int main(int argc, char** argv) {
    Engine::CommandLineResult parsed = Engine::CommandLine::Parse(argc, argv);
    if (!parsed.run) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    Configure(parsed.options);
    if (!StartPresentation(parsed.options)) {
        Shutdown();
        return 1;
    }
    if (!Engine::SceneManager::LoadScene(0)) {
        std::fprintf(stderr, "CardGame: the start scene (build index 0) could not be loaded\n");
        Shutdown();
        return 1;
    }
    ShowDemoIfNothingShown();
    Engine::Application::Run(parsed.options.frames.value_or(0));
    std::printf("CardGame: frames=%lld fixedSteps=%lld\n", static_cast<long long>(Engine::Application::FramesRun()),
                static_cast<long long>(Engine::Application::FixedStepsRun()));
    Shutdown();
    return 0;
}
