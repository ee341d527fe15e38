#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Manager {

// What one headless battle is asked to do.
struct BattleRunSettings {
    int level = 0;
    std::uint64_t seed = 0;
    double maxSeconds = 180.0;
    // The player data folder; empty keeps the one the environment chose.
    std::string dataDir;
    // Where the event log goes as JSON lines; empty writes none.
    std::string tracePath;
    // The content folder.
    std::string resources;
    // Seconds of virtual time per frame.
    float frameSeconds = 0.02f;
    // Whether the simple player plays; without it nobody plays the player's side.
    bool autoplay = true;
    // Keeps the event log's lines in memory (the hash is always taken).
    bool keepTrace = false;
    // Called before each frame with its number (from 0), after the player has looked at the battle.
    std::function<void(long long frame)> beforeFrame;
    // Frames after which the run stops even before the time is up; 0 for no such limit.
    long long maxFrames = 0;
    // An optional picture of a frame, for looking at a battle without a window: frame
    // screenshotFrame (1 is the first), or with 0 the last frame of the run.
    std::string screenshotPath;
    int screenshotFrame = 0;
    // Leaves out the per-frame work only a viewer would notice (interface animation, the fighters'
    // displays, the floating numbers' rise) when no picture is asked for; the battle plays the same
    // either way.
    bool unseen = false;
};

// How the battle went, as the one line the command prints.
struct BattleRunResult {
    int level = 0;
    std::uint64_t seed = 0;
    // "win", "loss" or "timeout"; empty when the battle could not start.
    std::string result;
    double simSeconds = 0.0;
    double wallSeconds = 0.0;
    long long frames = 0;
    int casts = 0;
    std::string hash;
    // 0 when the battle ran; 2 for a level that does not exist or a deck build with an empty slot, 1
    // for anything else that stopped it
    // or failed (a trace or screenshot that could not be written, progress that could not be saved).
    int exitCode = 0;
    // The one-line reason when the battle could not start.
    std::string message;
    // Why progress the battle made could not be saved; the battle itself ran to its end.
    std::string saveError;

    std::string ToJsonLine() const;
};

// Plays one level's battle without a window: restores the player data from the data folder the way
// start-up does, loads the battle scene directly and lets the simple player play it to its end.
class HeadlessBattle {
public:
    static BattleRunResult Run(const BattleRunSettings& settings);
    // The start of a run without the battle: a fresh process state with the player data restored from
    // the settings' data folder, for a caller to read.
    static void Restore(const BattleRunSettings& settings);
    // Number of levels in the shipped level list (after the content root is set).
    static int LevelCount();
    // Why the restored player data cannot start a battle (the menu refuses a current deck build with
    // an empty slot); empty when it can.
    static std::string DeckRefusal();
};

} // namespace Manager
