#pragma once
#include "Engine/Audio/AudioBackend.h"

#include <string>
#include <vector>

namespace Engine {

// One thing the game asked the audio to do.
struct AudioCommand {
    enum class Kind { PlayMusic, StopMusic, PauseMusic, ResumeMusic, MusicVolume, Play, Stop, Pause, Resume, Volume };
    Kind kind;
    std::string clip;
    int channel = -1;
    bool loop = false;
    float volume = 1.0f;
};

// Plays nothing and opens no device: records each request and keeps time so clips end as they would.
class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(int channels = 16);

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

    void Update(float realDelta) override;

    const std::vector<AudioCommand>& Record() const { return _record; }
    void ClearRecord() { _record.clear(); }
    float MusicVolume() const { return _music.volume; }
    const std::string& MusicClip() const { return _music.clip; }

private:
    struct Voice {
        std::string clip;
        float length = 0.0f;
        float elapsed = 0.0f;
        float volume = 1.0f;
        bool loop = false;
        bool active = false;
        bool paused = false;
        int generation = 0;
        bool Sounding() const { return active && (loop || length <= 0.0f || elapsed < length); }
    };
    static void Advance(Voice& voice, float delta);
    // The channel a handle names while its sound is the one there, else -1.
    int ChannelOf(int handle) const;
    void Note(AudioCommand::Kind kind, std::string clip, int channel, bool loop, float volume);

    Voice _music;
    std::vector<Voice> _channels;
    std::vector<AudioCommand> _record;
};

} // namespace Engine
