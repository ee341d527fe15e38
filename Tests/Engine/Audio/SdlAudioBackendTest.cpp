/*
 * Runs the SDL backend itself, by default on SDL's dummy driver, so that no sound hardware is
 * needed. One test follows an effect and a piece of music through their states, the other checks
 * that an unreadable file is reported to the caller.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace {

std::unique_ptr<SdlAudioBackend> OpenOnTheDummyDriver(int channels) {
    // The last argument of 0 keeps a driver already set in the environment. The variable has to be
    // in place before Open starts the audio.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return SdlAudioBackend::Open(channels);
}

// The mixer is opened at the first call: sounds still decode, play, pause and stop through it (the
// tests run on SDL's dummy sound driver).
TEST(SdlAudio, PlaysEffectsAndMusicThroughTheMixerLoadedOnDemand) {
    std::unique_ptr<SdlAudioBackend> audio = OpenOnTheDummyDriver(4);
    ASSERT_NE(audio, nullptr) << SDL_GetError();
    auto hit = AudioClip::Load(CARDGAME_RESOURCES "/Audio/Effect/box_in.wav");
    ASSERT_NE(hit, nullptr);
    // Looped, so that the sound cannot run out between the checks.
    const int channel = audio->PlayEffect(*hit, true, 0.5f);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(audio->IsPlaying(channel));
    audio->Pause(channel);
    EXPECT_FALSE(audio->IsPlaying(channel));
    audio->Resume(channel);
    EXPECT_TRUE(audio->IsPlaying(channel));
    audio->Stop(channel);
    EXPECT_FALSE(audio->IsPlaying(channel));

    EXPECT_TRUE(audio->PlayMusic(*hit, true, 0.5f));
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->PauseMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    audio->StopMusic();
    audio.reset();
}

TEST(SdlAudio, ReportsAFileTheMixerCannotDecode) {
    std::unique_ptr<SdlAudioBackend> audio = OpenOnTheDummyDriver(2);
    ASSERT_NE(audio, nullptr) << SDL_GetError();
    // Built by hand because Load gives no clip for a missing file; the failure then appears only
    // on playing.
    AudioClip missing("missing", "/nonexistent/missing.wav", 1.0f);
    EXPECT_LT(audio->PlayEffect(missing, false, 1.0f), 0);
    EXPECT_FALSE(audio->PlayMusic(missing, false, 1.0f));
    audio.reset();
}

} // namespace
