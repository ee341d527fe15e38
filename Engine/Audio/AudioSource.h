#pragma once
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"

#include <glm/glm.hpp>

namespace Engine {

template <typename T> class FieldList;

// Plays a clip on an effect channel or, when `music` is set, on the one music stream.
// Volume and mute changes apply on the next frame; disabling the source stops it.
class AudioSource : public Component {
public:
    static void DeclareFields(FieldList<AudioSource>& fields);

    Ref<AudioClip> clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;
    bool music = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Plays a clip once over whatever this source plays, at this source's volume times the scale.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1.0f);
    // A one-off sound; positions do not change a 2D mix.
    static void PlayClipAtPoint(const AudioClip& shot, const glm::vec3& position, float volume = 1.0f);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float EffectiveVolume() const { return mute ? 0.0f : volume; }
    bool OwnsMusic() const;

    int _channel = -1;
    bool _paused = false;
    float _appliedVolume = -1.0f;
};

} // namespace Engine
