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

    // The channel the clip plays on, or -1 when none is free or the clip cannot be played.
    virtual int PlayEffect(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;

    // Advances playback where the backend keeps its own clock (the null one does).
    virtual void Update(float /*realDelta*/) {}
};

} // namespace Engine
