/*
 * Wraps one voice of the audio backend, either the single music stream or an effect channel
 * obtained in Play. The music flag picks the route in each call, and _channel is -1 while no
 * effect is held. Volume and mute are stored apart and combined when sent.
 */
#include "Script/Audio/SoundSource.h"
#include "Engine/Core/Reflection.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioBackend.h"

namespace Manager {

void SoundSource::Play() {
    // Ends the previous sound first, so the old channel is not lost when _channel is overwritten;
    // with no clip set, the source is simply left stopped.
    Stop();
    if (!clip) return;
    Engine::AudioBackend& backend = Engine::Audio::Backend();
    if (music) backend.PlayMusic(*clip, loop, Effective());
    else _channel = backend.PlayEffect(*clip, loop, Effective());
    _paused = false;
}

void SoundSource::Stop() {
    Engine::AudioBackend& backend = Engine::Audio::Backend();
    if (music) {
        if (backend.IsMusicPlaying()) backend.StopMusic();
    } else if (_channel >= 0) {
        backend.Stop(_channel);
    }
    _channel = -1;
    _paused = false;
}

void SoundSource::Pause() {
    Engine::AudioBackend& backend = Engine::Audio::Backend();
    if (music) backend.PauseMusic();
    else if (_channel >= 0) backend.Pause(_channel);
    _paused = true;
}

void SoundSource::UnPause() {
    Engine::AudioBackend& backend = Engine::Audio::Backend();
    if (music) backend.ResumeMusic();
    else if (_channel >= 0) backend.Resume(_channel);
    _paused = false;
}

bool SoundSource::isPlaying() const {
    // Paused counts as not playing, so callers that must tell a pause from an end need their own
    // flag.
    if (_paused) return false;
    const Engine::AudioBackend& backend = Engine::Audio::Backend();
    return music ? backend.IsMusicPlaying() : _channel >= 0 && backend.IsPlaying(_channel);
}

void SoundSource::mute(bool value) {
    _mute = value;
    // Resends the volume under the new mute state: at 0.8, muting sends 0 and unmuting sends 0.8
    // again.
    volume(_volume);
}

void SoundSource::volume(float value) {
    _volume = value;
    Engine::AudioBackend& backend = Engine::Audio::Backend();
    if (music) backend.SetMusicVolume(Effective());
    else if (_channel >= 0) backend.SetVolume(_channel, Effective());
}

void SoundSource::PlayClipAtPoint(const Engine::AudioClip& clip, glm::vec3, float volume) {
    Engine::Audio::Backend().PlayEffect(clip, false, volume);
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::SoundSource, "SoundSource")
