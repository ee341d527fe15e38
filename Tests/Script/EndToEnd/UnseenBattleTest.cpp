/*
 * Plays the same seeded battle twice through the headless runner, once watched and once unseen,
 * and compares the two. The first test compares what the runner returns; the second samples the
 * live world between frames through the beforeFrame hook and counts displays and poses that agree
 * with the game state against those that lag behind it. Both runs use one data folder, which
 * Settings deletes before each run so that neither starts from the other's files.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/Animator.h"
#include "Engine/UI/Text.h"
#include "Script/Battle/ChaState.h"
#include "Script/Headless/BattleRun.h"
#include "Script/Headless/GameReset.h"
#include "Script/UI/Hud/PlayerStateListener.h"

namespace {

// Battles with nobody watching (the command line's headless battle without a picture) next to the
// same battles watched.
class UnseenBattleTest : public ::testing::Test {
protected:
    // The folder goes last, after the game state is reset and the data path no longer points into
    // it.
    void TearDown() override {
        Manager::ResetGameState();
        Engine::Paths::SetDataDir("");
        std::filesystem::remove_all(_folder);
    }

    // Deletes the data folder as a side effect, so it has to be called after the previous run has
    // finished and right before the run that uses the settings.
    Manager::BattleRunSettings Settings(int level, std::uint64_t seed, bool unseen) {
        std::filesystem::remove_all(_folder);
        Manager::BattleRunSettings settings;
        settings.level = level;
        settings.seed = seed;
        settings.dataDir = _folder.string();
        settings.resources = CARDGAME_RESOURCES;
        settings.unseen = unseen;
        return settings;
    }

    // The process id keeps test processes running side by side out of each other's folder.
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("cardgame-unseen-" + std::to_string(::getpid()));
};

TEST_F(UnseenBattleTest, EndsExactlyAsTheWatchedBattle) {
    for (int level = 0; level < 8; ++level) {
        // The seed cycles with the level: levels 0, 1, 2 and 3 use seeds 1, 2, 3 and 1.
        const std::uint64_t seed = std::uint64_t(level % 3 + 1);
        const Manager::BattleRunResult watched = Manager::HeadlessBattle::Run(Settings(level, seed, false));
        const Manager::BattleRunResult unseen = Manager::HeadlessBattle::Run(Settings(level, seed, true));
        // A failed watched run leaves nothing to compare with, so it stops the test; a failed
        // unseen run still gets its differences reported.
        ASSERT_EQ(watched.exitCode, 0) << watched.message;
        EXPECT_EQ(unseen.exitCode, 0) << unseen.message;
        EXPECT_EQ(unseen.result, watched.result) << "level " << level;
        EXPECT_EQ(unseen.frames, watched.frames) << "level " << level;
        EXPECT_EQ(unseen.casts, watched.casts) << "level " << level;
        EXPECT_EQ(unseen.hash, watched.hash) << "level " << level;
    }
}

// What the screen alone shows, read between frames: the fighters' health displays and the poses of
// the effects' animators against their clocks.
struct Sightings {
    int healthShown = 0, healthStale = 0;
    int posesOnTheirClock = 0, posesLeftBehind = 0;
};

// Samples the current state's scale track at the animator's clock and compares the result with the
// scale the transform really has.
bool PoseFollowsClock(const Engine::Animator& animator) {
    const Engine::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo();
    for (const Engine::AnimationState& state : animator.states) {
        if (state.name != info.name) continue;
        float at = info.normalizedTime * info.length;
        // A looping state wraps and any other holds its end. With a length of 0.5 and a normalized
        // time of 2.5, at is 1.25, which becomes 0.25 when looping and 0.5 otherwise. The length
        // check keeps fmod from dividing by zero.
        at = state.loop && state.length > 0.0f ? std::fmod(at, state.length) : std::min(at, state.length);
        for (const Engine::AnimationTrack& track : state.tracks)
            if (track.property == Engine::AnimatedProperty::Scale) {
                // The track holds one number for all three axes, so each axis must lie within 1e-4
                // of it.
                const glm::vec3 scale = animator.GetTransform().LocalScale();
                return glm::all(glm::lessThan(glm::abs(scale - glm::vec3(track.Sample(at))), glm::vec3(1e-4f)));
            }
    }
    // An animator without a matching state or a scale track has no pose to judge and counts as
    // following.
    return true;
}

void Look(Sightings& seen) {
    for (const auto& listener : Engine::World::FindObjectsOfType<PlayerStateListener>()) {
        if (!listener->hpNode || !listener->text || !listener->playerObject) continue;
        Engine::Ref<Battle::ChaState> fighter = listener->playerObject->GetComponent<Battle::ChaState>();
        if (!fighter) continue;
        ++(listener->text->text == std::to_string(fighter->resource->hp) ? seen.healthShown : seen.healthStale);
    }
    // Animators in the first twentieth of their state are left out, since a pose that never moved
    // could still match there.
    for (const auto& animator : Engine::World::FindObjectsOfType<Engine::Animator>())
        if (animator->onlySeen && animator->GetCurrentAnimatorStateInfo().normalizedTime > 0.05f)
            ++(PoseFollowsClock(*animator) ? seen.posesOnTheirClock : seen.posesLeftBehind);
}

Sightings Watch(Manager::BattleRunSettings settings) {
    Sightings seen;
    // The hook holds a reference to the local counters, which is valid because the run ends before
    // Watch returns. Frames 10, 20, 30 and so on are sampled.
    settings.beforeFrame = [&seen](long long frame) {
        if (frame > 0 && frame % 10 == 0) Look(seen);
    };
    EXPECT_EQ(Manager::HeadlessBattle::Run(settings).exitCode, 0);
    return seen;
}

TEST_F(UnseenBattleTest, LeavesTheDisplaysAndTheEffectPosesAloneWhileTheWatchedBattleKeepsThem) {
    const Sightings watched = Watch(Settings(1, 1, false));
    // The counts above zero prove that something was sampled; without them the zero checks would
    // also pass on an empty world.
    EXPECT_GT(watched.healthShown, 0);
    EXPECT_EQ(watched.healthStale, 0);
    EXPECT_GT(watched.posesOnTheirClock, 0);
    EXPECT_EQ(watched.posesLeftBehind, 0);

    const Sightings unseen = Watch(Settings(1, 1, true));
    EXPECT_GT(unseen.healthStale, 0);
    // The clocks must advance alike in both runs, so the total number of sightings stays equal and
    // only the split changes: 12 and 0 watched may become 3 and 9 unseen, but not 3 and 8.
    EXPECT_EQ(unseen.posesOnTheirClock + unseen.posesLeftBehind, watched.posesOnTheirClock + watched.posesLeftBehind);
    EXPECT_GT(unseen.posesLeftBehind, 0);
}

} // namespace
