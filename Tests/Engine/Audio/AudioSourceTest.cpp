/*
 * Checks how an AudioSource turns its calls and fields into backend requests, with a
 * NullAudioBackend that records the commands. The fixture gives each test a fresh world and
 * backend, and keeps a raw pointer to the backend so that tests can read its record and move its
 * clock.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

using namespace Engine;
using Kind = AudioCommand::Kind;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        auto backend = std::make_unique<NullAudioBackend>(4);
        audio = backend.get();
        // Audio takes ownership here, so the raw pointer is good only until TearDown shuts Audio
        // down.
        Audio::SetBackend(std::move(backend));
    }
    void TearDown() override {
        World::Reset();
        Audio::Shutdown();
    }
    NullAudioBackend* audio = nullptr;
    std::shared_ptr<AudioClip> theme = std::make_shared<AudioClip>("theme", "theme.ogg", 30.0f);
    std::shared_ptr<AudioClip> hit = std::make_shared<AudioClip>("hit", "hit.wav", 0.2f);
};

TEST_F(AudioSourceTest, MusicSourceDrivesTheStreamAndAppliesMuteOnTheNextFrame) {
    auto source = GameObject::Create("music")->AddComponent<AudioSource>();
    source->clip = Ref<AudioClip>(theme.get());
    source->music = true;
    source->loop = true;
    source->volume = 0.8f;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    source->mute = true;
    World::RunPendingStarts();
    World::RunUpdate();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
    // Disabling the source stops what it plays.
    source->SetEnabled(false);
    EXPECT_FALSE(audio->IsMusicPlaying());

    std::vector<Kind> kinds;
    for (const AudioCommand& command : audio->Record()) kinds.push_back(command.kind);
    // The whole list is compared, so a volume command sent twice would fail here too.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PlayMusic, Kind::PauseMusic, Kind::ResumeMusic, Kind::MusicVolume,
                                        Kind::StopMusic}));
    EXPECT_TRUE(audio->Record().front().loop);
    EXPECT_FLOAT_EQ(audio->Record().front().volume, 0.8f);
}

TEST_F(AudioSourceTest, EffectsUseChannelsAndOneShotsScaleTheVolume) {
    auto source = GameObject::Create("sfx")->AddComponent<AudioSource>();
    source->clip = Ref<AudioClip>(hit.get());
    source->volume = 0.5f;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(*theme, 0.5f);
    // 0.3 s outlasts the 0.2 s hit but not the 30 s theme, so the one-shot must not count as the
    // source playing.
    audio->Update(0.3f);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(audio->Record().size(), 2u);
    EXPECT_EQ(audio->Record()[1].clip, "theme");
    // The source's volume of 0.5 times the one-shot's scale of 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(audio->Record()[1].volume, 0.25f);
    // No clip: nothing is asked of the backend.
    source->clip = nullptr;
    source->Play();
    EXPECT_EQ(audio->Record().size(), 2u);
}

} // namespace
