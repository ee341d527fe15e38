/*
 * Runs one level's battle without a window and reports how it went. Run prepares a fresh state,
 * checks the level, starts the presentation, restores the player data, checks the deck and loads
 * the scene; Play then lets the player queue its input before each frame. The content root must be
 * set before the level list is read, and the data folder before the player data is restored. Once
 * Prepare has run, each way out of Run resets the game state, and also stops the presentation if
 * it had started.
 */
#include "Script/Headless/BattleRun.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/DesingerTables/Install.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Audience.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Presentation.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Canvas.h"
#include "Script/Headless/AutoPlayer.h"
#include "Script/Headless/GameReset.h"
#include "Script/Core/GameStart.h"
#include "Script/Core/GameState.h"
#include "Script/Core/Utility.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/Battle/EndPanel.h"

namespace Manager {

namespace {
const char* const LevelList = "Config/关卡列表";

std::string Fixed(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Seeds every generator the battle draws from.
void SeedGenerators(std::uint64_t seed) {
    // The last generator gets the seed xored with a constant, so it does not start from the same
    // number as GameState's; one seed still fixes all of them.
    Engine::SeedAll(seed);
    GameUtility::GameState::random().Seed(seed);
    GameUtility::Utility::random().Seed(seed ^ 0x9E3779B97F4A7C15ull);
}

// The reset comes first so that the settings land on a fresh state, and the data folder is set
// before the preferences are read again.
void Prepare(const BattleRunSettings& settings) {
    ResetGameState();
    if (!settings.resources.empty()) Engine::Resources::SetRoot(settings.resources);
    // Battle after battle in one process reads the same files.
    Engine::Resources::KeepParsedFiles(true);
    if (!settings.dataDir.empty()) Engine::Paths::SetDataDir(settings.dataDir);
    Engine::Preferences::Reload();
    DesingerTables::Install();
    SeedGenerators(settings.seed);
    // A frame length of zero or less becomes 0.02. Play makes the same choice, and the two must
    // agree or simSeconds would not match the frames run.
    Engine::Application::SetHeadless(true, settings.frameSeconds > 0.0f ? settings.frameSeconds : 0.02f);
    Engine::Application::SetTweenHook([](float scaledDelta) { Engine::TweenManager::Update(scaledDelta); });
}

bool StartPresentation(const BattleRunSettings& settings, std::string& error) {
    Engine::PresentationSettings presentation;
    presentation.headless = true;
    presentation.screenshotPath = settings.screenshotPath;
    presentation.screenshotFrame = settings.screenshotFrame;
    if (!Engine::Presentation::Start(presentation, error)) return false;
    // Nothing is drawn, so the canvases' layout pass before drawing is left out unless a picture is
    // wanted; the battle does not read it (rectangles place themselves when asked) and runs twice as fast.
    // The screen canvases are still fitted to the screen, so taps on them land where a player's would.
    if (settings.screenshotPath.empty()) Engine::Application::SetRenderHook([] { Engine::Canvas::FitRootCanvases(); });
    // A wanted picture overrules unseen: the audience is absent only when unseen is set and the
    // screenshot path is empty.
    Engine::Audience::SetPresent(!settings.unseen || !settings.screenshotPath.empty());
    return true;
}

// The start scene's persistent singletons, and the saved player data read over the shipped values.
void RestorePlayerData() {
    GameStart::EnsureSystems();
    SaveManager::Instance()->LoadAll();
}

// The first end panel shown decides. An empty string means none has been shown yet, which is what
// keeps Play's loop going.
std::string EndResult() {
    const std::vector<bool>& shown = EndPanel::Shown();
    if (shown.empty()) return "";
    return shown.front() ? "win" : "loss";
}

// Frames until the end panel shows or the time is up.
void Play(const BattleRunSettings& settings, BattleRunResult& result) {
    AutoPlayer player;
    // 180 seconds at 0.02 give 9000.5 once the half is added, cut to 9000 frames; the half turns
    // the cut into rounding to the nearest.
    const double frameSeconds = settings.frameSeconds > 0.0f ? settings.frameSeconds : 0.02;
    // Kept below the range of the count, where the conversion would be undefined.
    long long maxFrames = static_cast<long long>(std::clamp(settings.maxSeconds / frameSeconds + 0.5, 0.0, 9.0e18));
    // This limit can only lower the count; zero or a negative value leaves it alone.
    if (settings.maxFrames > 0) maxFrames = std::min(maxFrames, settings.maxFrames);
    while (result.frames < maxFrames && EndResult().empty()) {
        if (settings.autoplay) player.Step();
        if (settings.beforeFrame) settings.beforeFrame(result.frames);
        Engine::Application::RunFrame();
        ++result.frames;
    }
    result.simSeconds = double(result.frames) * frameSeconds;
    // An end panel that appears in the very last allowed frame still counts as a win or a loss,
    // not a timeout.
    result.result = EndResult().empty() ? "timeout" : EndResult();
}

// The result text, times and counts keep their defaults, so an empty result tells the caller that
// no battle was played.
BattleRunResult Refused(const BattleRunSettings& settings, int code, std::string message) {
    BattleRunResult result;
    result.level = settings.level;
    result.seed = settings.seed;
    result.exitCode = code;
    result.message = std::move(message);
    return result;
}
} // namespace

// The strings go through the JSON library for their quotes and escapes; 12.5 simulated seconds
// print as 12.50. The exit code and the two messages are not part of the line.
std::string BattleRunResult::ToJsonLine() const {
    // Written by hand so the numbers keep their fixed decimals.
    return "{\"level\":" + std::to_string(level) + ",\"seed\":" + std::to_string(seed) + ",\"result\":" +
           nlohmann::json(result).dump() + ",\"simSeconds\":" + Fixed(simSeconds, 2) + ",\"wallSeconds\":" +
           Fixed(wallSeconds, 3) + ",\"frames\":" + std::to_string(frames) + ",\"casts\":" + std::to_string(casts) +
           ",\"hash\":" + nlohmann::json(hash).dump() + "}";
}

// The state is left standing for the caller to read; the next Prepare clears it.
void HeadlessBattle::Restore(const BattleRunSettings& settings) {
    Prepare(settings);
    RestorePlayerData();
}

// A list that cannot be loaded counts as zero levels, so Run then refuses any level.
int HeadlessBattle::LevelCount() {
    Engine::Ref<Config::LevelListConfig> levels = Engine::Resources::Load<Config::LevelListConfig>(LevelList);
    return levels ? int(levels->list.size()) : 0;
}

std::string HeadlessBattle::DeckRefusal() {
    if (DataManager::HasEnoughCards()) return {};
    return "CardGame: the current deck build has fewer than eight cards (出战卡牌不足八张); fill its empty slots "
           "in the deck editor first";
}

BattleRunResult HeadlessBattle::Run(const BattleRunSettings& settings) {
    Prepare(settings);
    const int levels = LevelCount();
    // With 12 levels, 0 to 11 pass while -1 and 12 are refused. The presentation has not started
    // yet, so resetting the state is all the cleanup needed.
    if (settings.level < 0 || settings.level >= levels) {
        ResetGameState();
        return Refused(settings, 2,
                       "CardGame: there is no level " + std::to_string(settings.level) + " (the level list has " +
                           std::to_string(levels) + ", numbered from 0)");
    }
    std::string error;
    if (!StartPresentation(settings, error)) {
        ResetGameState();
        return Refused(settings, 1, "CardGame: " + error);
    }
    RestorePlayerData();
    if (std::string refusal = DeckRefusal(); !refusal.empty()) {
        Engine::Presentation::Stop();
        ResetGameState();
        return Refused(settings, 2, refusal);
    }
    // Must come after Prepare, whose reset puts the level back to -1, and is set before the scene
    // loads.
    GameUtility::GameState::level = settings.level;
    // The lines are also kept when only a trace path is given, since they are written out after
    // the battle.
    Battle::BattleTrace::Begin(settings.keepTrace || !settings.tracePath.empty());

    // The wall time covers loading the scene and playing, but not the preparation above.
    const auto wallStart = std::chrono::steady_clock::now();
    BattleRunResult result;
    result.level = settings.level;
    result.seed = settings.seed;
    if (!Engine::SceneManager::LoadScene(GameUtility::GameState::BattleScene)) {
        Engine::Presentation::Stop();
        ResetGameState();
        return Refused(settings, 1, "CardGame: the battle scene could not be loaded");
    }
    Play(settings, result);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The casts, the hash and the save failures are read before ResetGameState closes the trace
    // and forgets the failures.
    result.casts = Battle::BattleTrace::PlayerCasts();
    result.hash = Battle::BattleTrace::HashText();
    if (!SaveManager::Failures().empty()) {
        result.exitCode = 1;
        result.saveError = "CardGame: progress could not be saved: " + SaveManager::Failures().front();
    }
    // A trace or picture that fails only sets the exit code; the battle's result still goes back
    // to the caller.
    if (!settings.tracePath.empty() && !Battle::BattleTrace::WriteJsonLines(settings.tracePath)) result.exitCode = 1;
    if (!Engine::Presentation::FinishScreenshot()) result.exitCode = 1;
    Engine::Presentation::Stop();
    ResetGameState();
    return result;
}

} // namespace Manager
