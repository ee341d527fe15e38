/*
 * Turns a sound path into a named clip with a length in seconds, and registers that as the loader
 * for "wav" and "ogg". Load reads the opening bytes and picks a reader by tag: an OGG is measured
 * from its bytes in memory, a WAV from its chunk headers, with SDL's decoder as the slower second
 * try. The readers answer with an empty optional when they cannot tell, and Load turns that into
 * one logged error and null. The stream is shared between the steps, so each reader seeks for
 * itself.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Engine {

namespace {

// Goes from the last byte to the first, so the result does not depend on the host's byte order: 44
// AC 00 00 gives 0xAC44, which is 44100. At most 8 bytes fit the result.
std::uint64_t ReadLittle(const unsigned char* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// Length from the sample rate in the identification header and the last page's granule position.
std::optional<float> OggLength(const std::vector<unsigned char>& data) {
    const unsigned char vorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto id = std::search(data.begin(), data.end(), std::begin(vorbis), std::end(vorbis));
    // The size test comes first, since the tag comparison reads 4 bytes and the loop below
    // subtracts 4 from the size. The 16 bytes from the signature on cover everything up to the end
    // of the sample rate.
    if (data.size() < 4 || std::memcmp(data.data(), "OggS", 4) != 0 || id == data.end() || data.end() - id < 16)
        return std::nullopt;
    // The rate follows the 7 signature bytes, a 4-byte version and a 1-byte channel count, hence
    // offset 12.
    auto rate = ReadLittle(&*(id + 12), 4);
    // Searches backwards so that the first page tag met is the last one in the file.
    for (std::size_t i = data.size() - 4; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) == 0 && i + 14 <= data.size()) {
            // The granule position, at byte 6 of the page header, counts samples from the start:
            // 88200 at a rate of 44100 gives 2 seconds. A zero rate gives no length instead of a
            // division by zero.
            auto granule = ReadLittle(&data[i + 6], 8);
            return rate ? std::optional<float>(float(double(granule) / double(rate))) : std::nullopt;
        }
    }
    return std::nullopt;
}

// SDL's reading of a WAV: it decodes the whole file.
std::optional<float> DecodedWavLength(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) return std::nullopt;
    // Just the byte count and the format are needed from here on, so the samples go at once.
    SDL_FreeWAV(buffer);
    // Bytes for one sample on every channel: 16-bit stereo gives 16 / 8 * 2 = 4.
    int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (frameBytes <= 0 || format.freq <= 0) return std::nullopt;
    return float(length / frameBytes) / float(format.freq);
}

// A plain PCM or float WAV's length from its format and data chunks, the same as SDL's decoding
// gives; nothing for anything SDL converts or mends (other encodings, a cut-off data chunk).
std::optional<float> HeaderWavLength(std::ifstream& file) {
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    std::uint64_t format = 0, channels = 0, rate = 0, blockBytes = 0, bits = 0;
    // Chunks start after the 12-byte RIFF header. The loop ends when fewer than 8 bytes remain,
    // too few for another chunk's tag and size.
    for (std::streamoff at = 12; at + 8 <= size;) {
        unsigned char head[24];
        file.seekg(at);
        file.read(reinterpret_cast<char*>(head), 8);
        if (file.gcount() != 8) return std::nullopt;
        const std::uint64_t bytes = ReadLittle(head + 4, 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            // The 16 format bytes land behind the 8 header bytes already in the buffer, so the
            // offsets below count from the start of the chunk.
            file.read(reinterpret_cast<char*>(head + 8), 16);
            if (bytes < 16 || file.gcount() != 16) return std::nullopt;
            format = ReadLittle(head + 8, 2);
            channels = ReadLittle(head + 10, 2);
            rate = ReadLittle(head + 12, 4);
            blockBytes = ReadLittle(head + 20, 2);
            bits = ReadLittle(head + 22, 2);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // If the data chunk comes before the format chunk, the format is still 0 here, so the
            // file is not plain and goes to SDL.
            const bool plain = (format == 1 && (bits == 8 || bits == 16 || bits == 32)) || (format == 3 && bits == 32);
            const std::uint64_t frameBytes = bits / 8 * channels;
            // Also refuses frames whose declared size differs from bits times channels, and a data
            // chunk claiming more bytes than the file has left.
            if (!plain || frameBytes == 0 || blockBytes != frameBytes || rate == 0 || std::uint64_t(size - at - 8) < bytes)
                return std::nullopt;
            // Whole-number division drops an incomplete last frame, as in the decoded path. 176400
            // bytes at 4 per frame are 44100 frames, or 1 second at 44100.
            return float(Uint32(bytes) / Uint32(frameBytes)) / float(rate);
        }
        // Chunks are padded to an even size: one of 5 bytes moves the position by 8 + 5 + 1 = 14.
        at += std::streamoff(8 + bytes + (bytes & 1));
    }
    return std::nullopt;
}

std::optional<float> WavLength(std::ifstream& file, const std::string& path) {
    if (std::optional<float> length = HeaderWavLength(file)) return length;
    return DecodedWavLength(path);
}

// What the length is read from: a WAV's tag here (its chunks are read after), an OGG whole (its
// last page holds the length), in one read.
std::vector<unsigned char> ReadForLength(std::ifstream& file) {
    std::vector<unsigned char> data(12);
    file.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
    // Shrinks to what was really read, so a very short file fails the size tests instead of being
    // compared with zero bytes.
    data.resize(std::size_t(file.gcount()));
    if (data.size() < 4 || std::memcmp(data.data(), "OggS", 4) != 0) return data;
    // A file under 12 bytes has left the stream in a failed state, in which seeking would not
    // work.
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size <= 0) return data;
    data.resize(std::size_t(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(data.data()), size);
    data.resize(std::size_t(file.gcount()));
    return data;
}

} // namespace

namespace {
// Sound files under the resource folder load as clips.
const bool registered = [] {
    for (const char* extension : {"wav", "ogg"})
        Resources::RegisterLoader(extension, [](const std::string& file) -> std::unique_ptr<Object> {
            auto clip = AudioClip::Load(file);
            // A shared pointer cannot give up its object to a unique one, so the loader builds a
            // second clip from the first one's values.
            return clip ? std::make_unique<AudioClip>(clip->Name(), clip->Path(), clip->Length()) : nullptr;
        });
    return true;
}();
} // namespace

AudioClip::~AudioClip() = default;

AudioClip::AudioClip(std::string name, std::string path, float length)
    : _name(std::move(name)), _path(std::move(path)), _length(length) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Audio: cannot open " + path);
        return nullptr;
    }
    std::vector<unsigned char> data = ReadForLength(file);
    std::optional<float> length;
    if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0) length = OggLength(data);
    else if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0) length = WavLength(file, path);
    // Tests whether a length was found, not its value, so an empty data chunk still makes a clip
    // with length 0.
    if (!length) {
        Log::Error("Audio: " + path + " is not a WAV or OGG sound");
        return nullptr;
    }
    // The name is the file name without folder and extension: "sounds/hit.wav" becomes "hit".
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), path, *length);
}

} // namespace Engine
