#include "Engine/Audio/AudioClip.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The length SDL's decoding of the whole file gives, which the clip's own reading must match.
float DecodedLength(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) return -1.0f;
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return float(length / frameBytes) / float(format.freq);
}

void PutLittle(std::vector<unsigned char>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

struct WavShape {
    const char* name;
    int format, channels, rate, bits;
    std::uint32_t dataBytes;
    // An odd-sized chunk before the data, padded as the format asks.
    bool listChunkFirst;
    // Bytes cut from the end, so the data chunk claims more than the file holds.
    std::uint32_t cutOff;
};

std::string WriteWav(const std::filesystem::path& dir, const WavShape& shape) {
    std::vector<unsigned char> bytes;
    const int frameBytes = shape.bits / 8 * shape.channels;
    auto text = [&](const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); };
    text("RIFF");
    PutLittle(bytes, 0, 4);
    text("WAVE");
    text("fmt ");
    PutLittle(bytes, 16, 4);
    PutLittle(bytes, std::uint32_t(shape.format), 2);
    PutLittle(bytes, std::uint32_t(shape.channels), 2);
    PutLittle(bytes, std::uint32_t(shape.rate), 4);
    PutLittle(bytes, std::uint32_t(shape.rate * frameBytes), 4);
    PutLittle(bytes, std::uint32_t(frameBytes), 2);
    PutLittle(bytes, std::uint32_t(shape.bits), 2);
    if (shape.listChunkFirst) {
        text("LIST");
        PutLittle(bytes, 5, 4);
        bytes.insert(bytes.end(), {'I', 'N', 'F', 'O', 'x', 0});
    }
    text("data");
    PutLittle(bytes, shape.dataBytes, 4);
    bytes.resize(bytes.size() + shape.dataBytes, 0);
    const std::uint32_t riff = std::uint32_t(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<unsigned char>(riff >> (8 * i));
    bytes.resize(bytes.size() - shape.cutOff);
    const std::string path = (dir / (std::string(shape.name) + ".wav")).string();
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return path;
}

// A WAV's length is read from its chunks without decoding it; it is the same, to the bit, as the
// length from SDL's decoding, for the shipped sounds and for the shapes a sound file can take.
TEST(AudioClipLoad, WavLengthFromItsChunksIsTheDecodedLength) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CARDGAME_RESOURCES "/Audio"))
        if (entry.path().extension() == ".wav") paths.push_back(entry.path().string());
    ASSERT_FALSE(paths.empty());

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "cardgame-wav-length";
    std::filesystem::create_directories(dir);
    const WavShape shapes[] = {
        {"mono16", 1, 1, 22050, 16, 22050 * 2 / 3, false, 0},
        {"stereo8", 1, 2, 11025, 8, 7777 * 2, false, 0},
        {"float", 3, 2, 48000, 32, 48000 * 8 / 7, true, 0},
        {"odd-data", 1, 1, 8000, 16, 3001, true, 0},
        {"cut-off", 1, 1, 8000, 16, 8000, false, 1000},
    };
    for (const WavShape& shape : shapes) paths.push_back(WriteWav(dir, shape));

    for (const std::string& path : paths) {
        const auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->Length(), 0.0f) << path;
        EXPECT_EQ(clip->Length(), DecodedLength(path)) << path;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
