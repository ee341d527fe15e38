#pragma once
#include "Engine/Audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine {

// SDL_mixer output: a streamed music track and a pool of effect channels on the sound device.
class SdlAudioBackend : public AudioBackend {
public:
    // Null (and logged) when no sound device can be opened.
    static std::unique_ptr<SdlAudioBackend> Open(int channels = 16);
    ~SdlAudioBackend() override;

    bool PlayMusic(const AudioClip& clip, bool loop, float volume) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

    int PlayEffect(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

private:
    SdlAudioBackend() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);

    int ChannelOf(int handle) const;

    std::map<std::string, Mix_Chunk*> _chunks;
    std::vector<int> _generations;
    std::map<std::string, Mix_Music*> _music;
    int _channels = 0;
};

} // namespace Engine
