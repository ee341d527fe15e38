#pragma once
#include "Engine/Audio/AudioClip.h"

namespace Engine {

// Plays clips: one music stream and a pool of effect channels. Volumes are 0..1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;

    // A handle (0 or more) of the sound, or -1 when no channel is free or the clip cannot be played.
    // A handle names one playing sound, not its channel: once the sound ends, the channel may play
    // another, and the old handle no longer reaches it.
    virtual int PlayEffect(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;

    // Handles are a play count times this plus the channel.
    static constexpr int kChannelStride = 64;

    // Advances playback where the backend keeps its own clock (the null one does).
    virtual void Update(float /*realDelta*/) {}
};

} // namespace Engine
