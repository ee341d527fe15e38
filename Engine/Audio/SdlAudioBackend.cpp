/*
 * Plays clips through SDL_mixer. Open checks for an output, starts SDL audio, opens the device and
 * allocates the channels, in that order, and returns null if one of the first three fails. Decoded
 * effects and opened music are cached by path and belong to the backend until its destructor frees
 * them. PlayEffect gives out handles made of a channel and its generation, and the effect controls
 * turn a handle back into a channel first, doing nothing when it is stale.
 */
#include "Engine/Audio/SdlAudioBackend.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Engine {

namespace {
// Adding 0.5 rounds to the nearest step: with a maximum of 128, a volume of 0.7 is 89.6 and
// becomes 90, where plain truncation would give 89.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

bool Exists(const std::string& path) {
    // The overload with an error code reports a failure, such as an unreadable folder, as false
    // instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// Whether anything could play sound: a sound server's socket or a sound card. Without one, SDL
// tries every driver in turn before giving up, which costs a tenth of a second at start-up.
bool AnySoundOutput() {
#ifdef __linux__
    // A driver or server named in the environment may be one that the paths below do not show, so
    // SDL gets to try it.
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A string cannot be built from a null pointer, so an unset variable becomes an empty one. The
    // socket paths derived from it are then empty too, and Exists rejects them.
    const std::string user = runtime ? runtime : "";
    for (const std::string& socket : {user.empty() ? std::string() : user + "/pulse/native",
                                      user.empty() ? std::string() : user + "/pipewire-0", std::string("/run/pulse/native"),
                                      std::string("/var/run/pulse/native")})
        if (Exists(socket)) return true;
    return Exists("/dev/snd");
#else
    return true;
#endif
}
} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int channels) {
    if (!AnySoundOutput()) {
        Log::Warning("Audio: no sound server or sound card; playing silently");
        return nullptr;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound system: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: no sound device: ") + Mix_GetError());
        // Undoes the step above, so a failed open does not leave the audio subsystem running.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    // Keeps the count the mixer reports, which may differ from the one asked for. The clamp keeps
    // channel numbers below the stride used in handles.
    backend->_channels = Mix_AllocateChannels(std::clamp(channels, 1, kChannelStride));
    // One counter per channel; the first play raises it to 1.
    backend->_generations.assign(std::size_t(backend->_channels), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the samples it reads are freed, and the device closes after that. The
    // -1 means all channels.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
    for (auto& [path, music] : _music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is stored as null as well, so a broken file is decoded and logged once, not at
// every play. The mixer ignores those null entries when they are freed.
Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    auto found = _chunks.find(clip.Path());
    if (found != _chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.Path().c_str());
    if (!chunk) Log::Error("Audio: cannot decode " + clip.Path() + ": " + Mix_GetError());
    _chunks[clip.Path()] = chunk;
    return chunk;
}

// Caches like Chunk, failures included, but in its own map, since the mixer has a separate type
// for music.
Mix_Music* SdlAudioBackend::Music(const AudioClip& clip) {
    auto found = _music.find(clip.Path());
    if (found != _music.end()) return found->second;
    Mix_Music* music = Mix_LoadMUS(clip.Path().c_str());
    if (!music) Log::Error("Audio: cannot stream " + clip.Path() + ": " + Mix_GetError());
    _music[clip.Path()] = music;
    return music;
}

bool SdlAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    Mix_Music* music = Music(clip);
    if (!music) return false;
    // Set before the start, so the first moments do not sound at the previous track's volume.
    Mix_VolumeMusic(MixVolume(volume));
    // For music the number counts plays, so 1 is once; for channels it counts repeats, so once is
    // 0 there. In both, -1 loops without end.
    return Mix_PlayMusic(music, loop ? -1 : 1) == 0;
}

void SdlAudioBackend::StopMusic() { Mix_HaltMusic(); }
void SdlAudioBackend::PauseMusic() { Mix_PauseMusic(); }
void SdlAudioBackend::ResumeMusic() { Mix_ResumeMusic(); }
void SdlAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }
// The mixer counts paused music as playing, so the pause has to be asked for separately.
bool SdlAudioBackend::IsMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

int SdlAudioBackend::PlayEffect(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    // Channel -1 lets the mixer pick a free one; it answers -1 when all are busy.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= _channels) return -1;
    // The channel is known just after the start, and it would otherwise keep the volume of its
    // last sound.
    Mix_Volume(channel, MixVolume(volume));
    // Makes older handles of this channel stale. On channel 2 the first handle is 1 * 64 + 2 = 66
    // and the next 130; 66 then gives generation 1, which no longer matches 2. The wrap keeps
    // handles within an int.
    _generations[channel] = (_generations[channel] + 1) % (1 << 24);
    return _generations[channel] * kChannelStride + channel;
}

int SdlAudioBackend::ChannelOf(int handle) const {
    if (handle < 0) return -1;
    int channel = handle % kChannelStride;
    if (channel >= _channels || _generations[channel] != handle / kChannelStride) return -1;
    return channel;
}

void SdlAudioBackend::Stop(int handle) {
    if (int channel = ChannelOf(handle); channel >= 0) Mix_HaltChannel(channel);
}
void SdlAudioBackend::Pause(int handle) {
    if (int channel = ChannelOf(handle); channel >= 0) Mix_Pause(channel);
}
void SdlAudioBackend::Resume(int handle) {
    if (int channel = ChannelOf(handle); channel >= 0) Mix_Resume(channel);
}
void SdlAudioBackend::SetVolume(int handle, float volume) {
    if (int channel = ChannelOf(handle); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}
// A finished sound's handle can still match its channel, so the mixer is asked whether it plays.
bool SdlAudioBackend::IsPlaying(int handle) const {
    int channel = ChannelOf(handle);
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

} // namespace Engine
