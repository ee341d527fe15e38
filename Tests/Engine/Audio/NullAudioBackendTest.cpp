/*
 * Tests the backend that records sound requests and ends clips on a clock moved by Update, and the
 * reading of a clip's length from its file. Time is passed by hand, so no test has to wait or open
 * a device. The clip tests write small files into the temporary directory, load them and remove
 * them at the end.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using Kind = AudioCommand::Kind;

namespace {

TEST(NullAudio, RecordsRequestsAndEndsClipsOnItsOwnClock) {
    NullAudioBackend audio(2);
    AudioClip music("menu", "menu.ogg", 10.0f), hit("hit", "hit.wav", 0.5f);
    audio.PlayMusic(music, true, 0.8f);
    int first = audio.PlayEffect(hit, false, 1.5f);
    int second = audio.PlayEffect(hit, true, 0.3f);
    EXPECT_EQ(audio.PlayEffect(hit, false, 1.0f), -1);  // pool of two is full
    audio.PauseMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.ResumeMusic();

    // 0.6 s is past the end of the 0.5 s hit; the looping effect and the 10 s music go on.
    audio.Update(0.6f);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));  // looping
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Its channel is free again; the old handle does not reach the new sound there.
    int reused = audio.PlayEffect(hit, false, 1.0f);
    ASSERT_GE(reused, 0);
    // Handles must differ between two uses of one channel, or the late Stop of the first sound
    // would cut off the second.
    EXPECT_NE(reused, first);
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(reused));

    audio.Pause(second);
    // Even 100 s must not end a paused loop or make its handle stale.
    audio.Update(100.0f);
    audio.Resume(second);
    EXPECT_TRUE(audio.IsPlaying(second));
    audio.Stop(second);
    EXPECT_FALSE(audio.IsPlaying(second));

    const auto& record = audio.Record();
    ASSERT_GE(record.size(), 4u);
    EXPECT_EQ(record[0].kind, Kind::PlayMusic);
    EXPECT_EQ(record[0].clip, "menu");
    EXPECT_TRUE(record[0].loop);
    EXPECT_FLOAT_EQ(record[0].volume, 0.8f);
    EXPECT_EQ(record[1].kind, Kind::Play);
    EXPECT_FLOAT_EQ(record[1].volume, 1.0f);  // clamped
    // Entry 0 is the music and 1 and 2 are the effects that got a channel, so entry 3 is the
    // refused one: it is recorded as well, with the channel -1.
    EXPECT_EQ(record[3].channel, -1);
    EXPECT_EQ(record.back().kind, Kind::Stop);
    // Music without a loop ends after its length; ignoring stray channels is harmless.
    audio.PlayMusic(music, false, 1.0f);
    // 10.5 s is just past the music's 10 s.
    audio.Update(10.5f);
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.Stop(99);
    audio.SetVolume(-1, 0.5f);
}

TEST(NullAudio, IsTheDefaultSoNoDeviceOpens) {
    // Drops a backend that an earlier test may have installed, so the next call to Backend has to
    // supply the default.
    Audio::Shutdown();
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&Audio::Backend()), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(AudioClipLoad, ReadsWavLengthAndRejectsOtherFiles) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "cardgame-audio-test";
    std::filesystem::create_directories(dir);
    std::string wav = (dir / "beep.wav").string();
    // Half a second of 8 kHz mono 16-bit silence.
    std::vector<std::int16_t> samples(4000, 0);
    SDL_RWops* out = SDL_RWFromFile(wav.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    auto u32 = [&](Uint32 v) { SDL_WriteLE32(out, v); };
    auto u16 = [&](Uint16 v) { SDL_WriteLE16(out, v); };
    // The 36 counts the header bytes after this size field: 4 for WAVE, 24 for the format chunk
    // and 8 for the data chunk's own header.
    SDL_RWwrite(out, "RIFF", 1, 4); u32(36 + 8000); SDL_RWwrite(out, "WAVEfmt ", 1, 8);
    // At 8000 samples a second and 2 bytes a sample the rate is 16000 bytes a second, so 8000
    // bytes of data last 0.5 s.
    u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    SDL_RWwrite(out, "data", 1, 4); u32(8000); SDL_RWwrite(out, samples.data(), 2, samples.size());
    SDL_RWclose(out);

    auto clip = AudioClip::Load(wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);

    std::string text = (dir / "notes.txt").string();
    FILE* f = std::fopen(text.c_str(), "w");
    std::fputs("not a sound", f);
    std::fclose(f);
    // Text content and a missing file must both give an empty result instead of an exception.
    EXPECT_FALSE(AudioClip::Load(text));
    EXPECT_FALSE(AudioClip::Load((dir / "missing.ogg").string()));
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// An OGG's length is the last page's granule position over the identification header's rate.
TEST(AudioClipLoad, ReadsOggLengthFromItsFirstAndLastPages) {
    std::vector<unsigned char> bytes = {'O', 'g', 'g', 'S'};
    bytes.resize(28, 0);
    const unsigned char identification[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
    bytes.insert(bytes.end(), std::begin(identification), std::end(identification));
    // The filler contains no page tag, which leaves just two pages in the file: one at the start
    // and one near the end.
    bytes.resize(bytes.size() + 4000, 0x55);  // packets between the first and the last page
    const unsigned char last[] = {'O', 'g', 'g', 'S', 0, 4, 0x88, 0x58, 0x01, 0, 0, 0, 0, 0};  // granule 88200
    bytes.insert(bytes.end(), std::begin(last), std::end(last));
    bytes.resize(bytes.size() + 20, 0);
    const auto path = std::filesystem::temp_directory_path() / "cardgame-clip-length.ogg";
    FILE* out = std::fopen(path.string().c_str(), "wb");
    ASSERT_TRUE(out);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);

    auto clip = AudioClip::Load(path.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "cardgame-clip-length");
    // The rate is stored low byte first, so 0x44, 0xAC reads as 44100, and 88200 / 44100 gives 2
    // s.
    EXPECT_NEAR(clip->Length(), 2.0f, 1e-4f);
    std::filesystem::remove(path);
}

} // namespace
