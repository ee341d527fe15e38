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

std::uint64_t ReadLittle(const unsigned char* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// Length from the sample rate in the identification header and the last page's granule position.
std::optional<float> OggLength(const std::vector<unsigned char>& data) {
    const unsigned char vorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto id = std::search(data.begin(), data.end(), std::begin(vorbis), std::end(vorbis));
    if (data.size() < 4 || std::memcmp(data.data(), "OggS", 4) != 0 || id == data.end() || data.end() - id < 16)
        return std::nullopt;
    auto rate = ReadLittle(&*(id + 12), 4);
    for (std::size_t i = data.size() - 4; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) == 0 && i + 14 <= data.size()) {
            auto granule = ReadLittle(&data[i + 6], 8);
            return rate ? std::optional<float>(float(double(granule) / double(rate))) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<float> WavLength(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (frameBytes <= 0 || format.freq <= 0) return std::nullopt;
    return float(length / frameBytes) / float(format.freq);
}

// What the length is read from: a WAV's length comes from SDL, which reads the file itself, so only
// its tag is read here; an OGG is read whole (its last page holds the length), in one read.
std::vector<unsigned char> ReadForLength(std::ifstream& file) {
    std::vector<unsigned char> data(12);
    file.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
    data.resize(std::size_t(file.gcount()));
    if (data.size() < 4 || std::memcmp(data.data(), "OggS", 4) != 0) return data;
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
    else if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0) length = WavLength(path);
    if (!length) {
        Log::Error("Audio: " + path + " is not a WAV or OGG sound");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), path, *length);
}

} // namespace Engine
