/*
 * Turns the command line into one of two kinds of run and the outcome into the exit status. A
 * level together with headless goes to RunBattle, which hands its options to HeadlessBattle and
 * uses none of the set-up or frame loop below. Any other run passes through Configure,
 * StartPresentation, LoadFirstScene and Application::Run in that order, then writes the screenshot
 * and shuts down. From StartPresentation on, each way out of main calls Shutdown first.
 */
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
#include "Script/Headless/BattleRun.h"
#include "Script/Core/GameStart.h"
#include "Script/Core/GameState.h"
#include "Script/Data/SaveManager.h"
#include "App/WindowRun.h"

#include <cstdio>

namespace {

void Configure(const Engine::CommandLineOptions& options) {
    Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    if (!options.dataDir.empty()) Engine::Paths::SetDataDir(options.dataDir);
    // The seed is optional, so an explicit 0 still seeds both the engine's generators and the
    // game's own; without --seed neither is touched here.
    if (options.seed) {
        Engine::SeedAll(*options.seed);
        GameUtility::GameState::random().Seed(*options.seed);
    }
    Engine::Application::SetHeadless(options.headless);
    Engine::Application::SetTweenHook([](float scaledDelta) { Engine::TweenManager::Update(scaledDelta); });
}

void Shutdown() {
    // This also runs after a failed StartPresentation or scene load, so each step has to accept a
    // part that never started.
    StopPresentation();
    Engine::Scheduler::Reset();
    Engine::Audio::Shutdown();
    Engine::Resources::UnloadAll();
    Engine::World::Reset();
}

// --level N: one battle without a window, played by the simple player with --autoplay.
int RunBattle(const Engine::CommandLineOptions& options) {
    Manager::BattleRunSettings settings;
    settings.level = *options.level;
    // Unlike in Configure, a missing seed and --seed 0 give the same battle settings here.
    settings.seed = options.seed.value_or(0);
    settings.maxSeconds = options.maxSeconds.value_or(settings.maxSeconds);
    settings.dataDir = options.dataDir;
    settings.tracePath = options.trace;
    settings.resources = CARDGAME_RESOURCES;
    settings.autoplay = options.autoplay;
    settings.screenshotPath = options.screenshot;
    settings.maxFrames = options.frames.value_or(0);
    // Nobody watches a battle on the command line unless it writes a picture.
    settings.unseen = true;
    Manager::BattleRunResult result = Manager::HeadlessBattle::Run(settings);
    // A message replaces the JSON line altogether, while a save error is printed beside it and
    // leaves the exit code as it was.
    if (!result.message.empty()) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return result.exitCode;
    }
    std::printf("%s\n", result.ToJsonLine().c_str());
    if (!result.saveError.empty()) std::fprintf(stderr, "%s\n", result.saveError.c_str());
    return result.exitCode;
}

// The first scene of a window run: the start scene, or with --level N that level's battle, entered
// with the player data restored as the start scene does. Returns the exit status of a refusal, 0
// once the scene is loaded.
int LoadFirstScene(const Engine::CommandLineOptions& options) {
    if (!options.level) return Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene) ? 0 : 1;
    Manager::GameStart::EnsureSystems();
    Manager::SaveManager::Instance()->LoadAll();
    // Status 2 tells main that the reason is already printed; 1 leaves the message to main.
    if (std::string refusal = Manager::HeadlessBattle::DeckRefusal(); !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return 2;
    }
    // Stored before the load, so the battle scene finds its level in place from the start.
    GameUtility::GameState::level = *options.level;
    return Engine::SceneManager::LoadScene(GameUtility::GameState::BattleScene) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Engine::CommandLineResult parsed = Engine::CommandLine::Parse(argc, argv);
    if (!parsed.run) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    if (parsed.options.level && parsed.options.headless) return RunBattle(parsed.options);
    Configure(parsed.options);
    // Levels count from 0: with a list of 12, level 11 is accepted and 12 is refused before a
    // window opens.
    if (parsed.options.level && *parsed.options.level >= Manager::HeadlessBattle::LevelCount()) {
        std::fprintf(stderr, "CardGame: there is no level %d (the level list has %d, numbered from 0)\n",
                     *parsed.options.level, Manager::HeadlessBattle::LevelCount());
        return 2;
    }
    if (!StartPresentation(parsed.options)) {
        Shutdown();
        return 1;
    }
    if (const int refused = LoadFirstScene(parsed.options); refused != 0) {
        if (refused == 1) std::fprintf(stderr, "CardGame: the first scene could not be loaded\n");
        Shutdown();
        return refused;
    }
    Engine::Application::Run(parsed.options.frames.value_or(0));
    std::printf("CardGame: frames=%lld fixedSteps=%lld\n", static_cast<long long>(Engine::Application::FramesRun()),
                static_cast<long long>(Engine::Application::FixedStepsRun()));
    // Must come before Shutdown, which stops the presentation and empties the world. A failed
    // write makes a finished run return 1.
    const bool shot = FinishScreenshot();
    Shutdown();
    return shot ? 0 : 1;
}
