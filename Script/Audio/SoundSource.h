#pragma once
#include <glm/vec3.hpp>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"

namespace Manager {

// One playing voice on the manager's object: the music stream, or an effect channel of the backend.
class SoundSource : public Engine::Component {
public:
    Engine::Ref<Engine::AudioClip> clip;
    bool loop = false;
    // The music source drives the backend's one music stream.
    bool music = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    bool mute() const { return _mute; }
    void mute(bool value);
    float volume() const { return _volume; }
    void volume(float value);

    // Fire-and-forget play of a clip, for positional one-shots (the board is flat, so no panning).
    static void PlayClipAtPoint(const Engine::AudioClip& clip, glm::vec3 position, float volume);

protected:
    void OnDestroy() override { Stop(); }

private:
    float Effective() const { return _mute ? 0.0f : _volume; }

    bool _mute = false;
    float _volume = 1;
    int _channel = -1;
    bool _paused = false;
};

} // namespace Manager
