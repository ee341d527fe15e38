/*
 * Imitates playback with timers: play calls fill a voice with the clip's name and length, Update
 * moves the voices on, and a voice falls silent once its time reaches the length. Effects are
 * reached through handles that join a channel with that channel's generation, so a handle goes
 * stale when its channel is given to a new sound. Requests are noted in the record with clamped
 * volumes, except those with a stale handle, which are ignored.
 */
#include "Engine/Audio/NullAudioBackend.h"

#include <algorithm>

namespace Engine {

using Kind = AudioCommand::Kind;

// More channels than the stride would make the channel part of a handle ambiguous.
NullAudioBackend::NullAudioBackend(int channels) : _channels(std::clamp(channels, 1, kChannelStride)) {}

// Splits the handle: 197 is channel 197 % 64 = 5, generation 197 / 64 = 3. A handle still matches
// after its sound has ended, until the channel is reused, so IsPlaying has to check the voice as
// well.
int NullAudioBackend::ChannelOf(int handle) const {
    if (handle < 0) return -1;
    int channel = handle % kChannelStride;
    if (channel >= int(_channels.size()) || _channels[channel].generation != handle / kChannelStride) return -1;
    return channel;
}

void NullAudioBackend::Note(Kind kind, std::string clip, int channel, bool loop, float volume) {
    _record.push_back({kind, std::move(clip), channel, loop, volume});
}

bool NullAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    _music = {clip.Name(), clip.Length(), 0.0f, std::clamp(volume, 0.0f, 1.0f), loop, true, false};
    Note(Kind::PlayMusic, clip.Name(), -1, loop, _music.volume);
    return true;
}

void NullAudioBackend::StopMusic() {
    // The clip name stays, so the note below and MusicClip can still tell what was playing.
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
    // A paused voice still counts as sounding, so its channel is not given away.
    auto free = std::find_if(_channels.begin(), _channels.end(), [](const Voice& v) { return !v.Sounding(); });
    int handle = -1;
    if (free != _channels.end()) {
        // Read before the whole voice is overwritten below. The wrap at 2^24 keeps the largest
        // handle at 2^30 - 1, within an int.
        int generation = (free->generation + 1) % (1 << 24);
        *free = {clip.Name(), clip.Length(), 0.0f, std::clamp(volume, 0.0f, 1.0f), loop, true, false, generation};
        handle = generation * kChannelStride + int(free - _channels.begin());
    }
    // A play refused for lack of a channel is recorded too, with handle -1.
    Note(Kind::Play, clip.Name(), handle, loop, std::clamp(volume, 0.0f, 1.0f));
    return handle;
}

void NullAudioBackend::Stop(int handle) {
    int channel = ChannelOf(handle);
    if (channel < 0) return;
    _channels[channel].active = false;
    Note(Kind::Stop, _channels[channel].clip, handle, false, _channels[channel].volume);
}

void NullAudioBackend::Pause(int handle) {
    int channel = ChannelOf(handle);
    if (channel < 0) return;
    _channels[channel].paused = true;
    Note(Kind::Pause, _channels[channel].clip, handle, false, _channels[channel].volume);
}

void NullAudioBackend::Resume(int handle) {
    int channel = ChannelOf(handle);
    if (channel < 0) return;
    _channels[channel].paused = false;
    Note(Kind::Resume, _channels[channel].clip, handle, false, _channels[channel].volume);
}

void NullAudioBackend::SetVolume(int handle, float volume) {
    int channel = ChannelOf(handle);
    if (channel < 0) return;
    _channels[channel].volume = std::clamp(volume, 0.0f, 1.0f);
    Note(Kind::Volume, _channels[channel].clip, handle, false, _channels[channel].volume);
}

bool NullAudioBackend::IsPlaying(int handle) const {
    int channel = ChannelOf(handle);
    return channel >= 0 && _channels[channel].Sounding() && !_channels[channel].paused;
}

void NullAudioBackend::Advance(Voice& voice, float delta) {
    if (!voice.active || voice.paused) return;
    voice.elapsed += delta;
    if (voice.loop && voice.length > 0.0f)
        while (voice.elapsed >= voice.length) voice.elapsed -= voice.length;
    if (!voice.Sounding()) voice.active = false;
}

// The delta is in seconds, like the clip lengths it is compared with.
void NullAudioBackend::Update(float realDelta) {
    Advance(_music, realDelta);
    for (Voice& voice : _channels) Advance(voice, realDelta);
}

} // namespace Engine
