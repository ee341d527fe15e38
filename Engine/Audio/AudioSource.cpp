/*
 * Drives one sound per source through the current backend, either by an effect handle or by the
 * shared music stream. Play stops the source's earlier sound, starts the clip and remembers the
 * handle or claims the stream; the later calls then go to whichever of the two the source holds.
 * Update passes volume changes on, and OnDisable gives everything back.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(AudioSource)

namespace {
// The source whose clip the music stream plays; another source's Play takes the stream over.
const AudioSource* musicOwner = nullptr;
} // namespace

void AudioSource::DeclareFields(FieldList<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("mute", &AudioSource::mute)
        .Add("loop", &AudioSource::loop)
        .Add("playOnAwake", &AudioSource::playOnAwake)
        .Add("music", &AudioSource::music);
}

// False as soon as another source has taken the stream, so this one can no longer pause or stop
// the other's music.
bool AudioSource::OwnsMusic() const { return music && musicOwner == this; }

void AudioSource::Play() {
    const AudioClip* playing = clip.Get();
    if (!playing) return;
    // Comes before the new handle is stored; otherwise the old sound would play on with nothing
    // left to stop it. With no clip set, the return above leaves the current sound alone.
    Stop();
    AudioBackend& audio = Audio::Backend();
    _appliedVolume = std::clamp(EffectiveVolume(), 0.0f, 1.0f);
    if (music) {
        // Ownership changes hands just when the music really started.
        if (audio.PlayMusic(*playing, loop, _appliedVolume)) musicOwner = this;
    } else {
        _channel = audio.PlayEffect(*playing, loop, _appliedVolume);
    }
    _paused = false;
}

void AudioSource::Stop() {
    AudioBackend& audio = Audio::Backend();
    if (OwnsMusic()) {
        audio.StopMusic();
        musicOwner = nullptr;
    }
    if (_channel >= 0) audio.Stop(_channel);
    _channel = -1;
    _paused = false;
}

void AudioSource::Pause() {
    if (OwnsMusic()) Audio::Backend().PauseMusic();
    else if (_channel >= 0) Audio::Backend().Pause(_channel);
    _paused = true;
}

void AudioSource::UnPause() {
    // Without a Pause before it, this sends the backend nothing.
    if (!_paused) return;
    if (OwnsMusic()) Audio::Backend().ResumeMusic();
    else if (_channel >= 0) Audio::Backend().Resume(_channel);
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    if (OwnsMusic()) return Audio::Backend().IsMusicPlaying();
    return _channel >= 0 && Audio::Backend().IsPlaying(_channel);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    // The handle is dropped, so Stop, Pause and later volume changes do not reach this sound. A
    // volume of 0.8 with a scale of 2 is cut from 1.6 to 1.
    Audio::Backend().PlayEffect(shot, false, std::clamp(EffectiveVolume() * volumeScale, 0.0f, 1.0f));
}

void AudioSource::PlayClipAtPoint(const AudioClip& shot, const glm::vec3&, float volume) {
    Audio::Backend().PlayEffect(shot, false, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    float wanted = std::clamp(EffectiveVolume(), 0.0f, 1.0f);
    // Calls the backend just on a change. The starting value of -1 lies outside the clamped range,
    // so it never equals a wanted volume.
    if (wanted == _appliedVolume) return;
    _appliedVolume = wanted;
    if (OwnsMusic()) Audio::Backend().SetMusicVolume(wanted);
    else if (_channel >= 0) Audio::Backend().SetVolume(_channel, wanted);
}

void AudioSource::OnDisable() {
    Stop();
    // Stop clears the owner while `music` is set; this also covers a source whose flag was turned
    // off during play, so the pointer does not outlast it.
    if (musicOwner == this) musicOwner = nullptr;
}

} // namespace Engine
