#include "Engine/Audio/NullAudioBackend.h"

#include <algorithm>

namespace Engine {

using Kind = AudioCommand::Kind;

NullAudioBackend::NullAudioBackend(int channels) : _channels(std::max(1, channels)) {}

void NullAudioBackend::Note(Kind kind, std::string clip, int channel, bool loop, float volume) {
    _record.push_back({kind, std::move(clip), channel, loop, volume});
}

bool NullAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    _music = {clip.Name(), clip.Length(), 0.0f, std::clamp(volume, 0.0f, 1.0f), loop, true, false};
    Note(Kind::PlayMusic, clip.Name(), -1, loop, _music.volume);
    return true;
}

void NullAudioBackend::StopMusic() {
    _music.active = false;
    Note(Kind::StopMusic, _music.clip, -1, false, _music.volume);
}

void NullAudioBackend::PauseMusic() {
    _music.paused = true;
    Note(Kind::PauseMusic, _music.clip, -1, false, _music.volume);
}

void NullAudioBackend::ResumeMusic() {
    _music.paused = false;
    Note(Kind::ResumeMusic, _music.clip, -1, false, _music.volume);
}

void NullAudioBackend::SetMusicVolume(float volume) {
    _music.volume = std::clamp(volume, 0.0f, 1.0f);
    Note(Kind::MusicVolume, _music.clip, -1, false, _music.volume);
}

bool NullAudioBackend::IsMusicPlaying() const { return _music.Sounding() && !_music.paused; }

int NullAudioBackend::PlayEffect(const AudioClip& clip, bool loop, float volume) {
    auto free = std::find_if(_channels.begin(), _channels.end(), [](const Voice& v) { return !v.Sounding(); });
    int channel = free == _channels.end() ? -1 : int(free - _channels.begin());
    if (channel >= 0) *free = {clip.Name(), clip.Length(), 0.0f, std::clamp(volume, 0.0f, 1.0f), loop, true, false};
    Note(Kind::Play, clip.Name(), channel, loop, std::clamp(volume, 0.0f, 1.0f));
    return channel;
}

void NullAudioBackend::Stop(int channel) {
    if (!Valid(channel)) return;
    _channels[channel].active = false;
    Note(Kind::Stop, _channels[channel].clip, channel, false, _channels[channel].volume);
}

void NullAudioBackend::Pause(int channel) {
    if (!Valid(channel)) return;
    _channels[channel].paused = true;
    Note(Kind::Pause, _channels[channel].clip, channel, false, _channels[channel].volume);
}

void NullAudioBackend::Resume(int channel) {
    if (!Valid(channel)) return;
    _channels[channel].paused = false;
    Note(Kind::Resume, _channels[channel].clip, channel, false, _channels[channel].volume);
}

void NullAudioBackend::SetVolume(int channel, float volume) {
    if (!Valid(channel)) return;
    _channels[channel].volume = std::clamp(volume, 0.0f, 1.0f);
    Note(Kind::Volume, _channels[channel].clip, channel, false, _channels[channel].volume);
}

bool NullAudioBackend::IsPlaying(int channel) const {
    return Valid(channel) && _channels[channel].Sounding() && !_channels[channel].paused;
}

void NullAudioBackend::Advance(Voice& voice, float delta) {
    if (!voice.active || voice.paused) return;
    voice.elapsed += delta;
    if (voice.loop && voice.length > 0.0f)
        while (voice.elapsed >= voice.length) voice.elapsed -= voice.length;
    if (!voice.Sounding()) voice.active = false;
}

void NullAudioBackend::Update(float realDelta) {
    Advance(_music, realDelta);
    for (Voice& voice : _channels) Advance(voice, realDelta);
}

} // namespace Engine
