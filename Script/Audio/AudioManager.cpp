/*
 * Plays sounds by type and clip name and remembers mute and volume per type. A request resolves
 * its clip through the name cache or a load, takes a source (the single music source, or an idle
 * or new pool entry) and meets in StartOn, which applies the settings and plays. For pooled sounds
 * a WaitPlayEnd routine then watches the entry, recycles it and runs the end callback. The
 * settings live in static tables and are mirrored to preferences; Init fills them and creates the
 * music source, so it has to run before playback.
 */
#include "Script/Audio/AudioManager.h"
#include "Engine/Core/Reflection.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Resources/Resources.h"
#include "Script/Core/ExtensionsResources.h"

namespace Manager {
namespace {

constexpr SoundType AllTypes[] = {SoundType::BGM, SoundType::UI, SoundType::Effect};

std::string Key(SoundType type, const char* what) { return std::string(SoundTypeName(type)) + what; }

} // namespace

std::map<SoundType, std::string>& AudioManager::soundPathDict() {
    static std::map<SoundType, std::string> dict;
    return dict;
}

std::map<SoundType, float>& AudioManager::soundVolumeDict() {
    static std::map<SoundType, float> dict{{SoundType::BGM, 1.0f}, {SoundType::UI, 1.0f}, {SoundType::Effect, 1.0f}};
    return dict;
}

std::map<SoundType, bool>& AudioManager::soundMuteStateDict() {
    static std::map<SoundType, bool> dict;
    return dict;
}

std::map<std::string, Engine::Ref<Engine::AudioClip>>& AudioManager::soundClipDict() {
    static std::map<std::string, Engine::Ref<Engine::AudioClip>> dict;
    return dict;
}

void AudioManager::Awake() {
    PersistentSingleton::Awake();
    Init();
}

void AudioManager::Init() {
    soundPathDict() = {{SoundType::BGM, "Audio/BGM"}, {SoundType::UI, "Audio/UI"}, {SoundType::Effect, "Audio/Effect"}};
    for (SoundType type : AllTypes) soundVolumeDict()[type] = 1.0f;
    _BGMAuidoSource = GetGameObject().AddComponent<SoundSource>();
    // Set before the two calls below: mute and volume reach the backend's music stream only when
    // this flag is on.
    _BGMAuidoSource->music = true;
    Init_MuteState();
    Init_VolumeState();
}

void AudioManager::Init_MuteState() {
    for (SoundType type : AllTypes) {
        std::string key = Key(type, "IsMute");
        // Unmuted is the default: a missing key or a stored number other than 1 leaves the type
        // audible.
        soundMuteStateDict()[type] = Engine::Preferences::HasKey(key) && Engine::Preferences::GetInt(key) == 1;
    }
    if (_BGMAuidoSource) _BGMAuidoSource->mute(soundMuteStateDict()[SoundType::BGM]);
    for (const auto& entry : _ASPoolList)
        if (entry->AudioSource_() && entry->Type_() != SoundType::BGM)
            entry->AudioSource_()->mute(soundMuteStateDict()[entry->Type_()]);
}

void AudioManager::Init_VolumeState() {
    for (SoundType type : AllTypes) {
        std::string key = Key(type, "Volume");
        // A missing volume, or one stored as something else than a number, is the full volume.
        soundVolumeDict()[type] = Engine::Preferences::GetFloat(key, 1.0f);
    }
    if (_BGMAuidoSource) _BGMAuidoSource->volume(soundVolumeDict()[SoundType::BGM]);
    for (const auto& entry : _ASPoolList)
        if (entry->AudioSource_()) entry->AudioSource_()->volume(soundVolumeDict()[entry->Type_()]);
}

// Both play paths end here. Mute and volume go in before Play, because Play hands the source's
// effective volume to the backend. For music poolData is null.
void AudioManager::StartOn(SoundSource& source, Engine::AudioClip& clip, const PlayParams& playParams,
                           const std::shared_ptr<ASPoolData>& poolData) {
    source.clip = Engine::Ref<Engine::AudioClip>(&clip);
    source.loop = playParams.isLoop;
    source.mute(soundMuteStateDict()[playParams.type]);
    source.volume(soundVolumeDict()[playParams.type]);
    source.Play();
    // Music starts no waiting routine, which is why its end callback is not run.
    if (playParams.type != SoundType::BGM) Engine::Scheduler::StartOwned(this, WaitPlayEnd(poolData, playParams.endCallback));
    if (playParams.is3d) SoundSource::PlayClipAtPoint(clip, playParams.pos, soundVolumeDict()[playParams.type]);
}

void AudioManager::Play(const PlayParams& playParams) {
    Engine::AudioClip* clip = GetAudioClip(playParams.type, playParams.clipName);
    if (!clip) return;
    std::shared_ptr<ASPoolData> poolData;
    SoundSource* source = GetAudioSource(playParams.type, poolData);
    if (!source) {
        Engine::Log::Error(std::string(SoundTypeName(playParams.type)) + " 类型音频播放组件没找到");
        return;
    }
    StartOn(*source, *clip, playParams, poolData);
}

void AudioManager::PlayAsync(const PlayParams& playParams) {
    // The load can finish after this manager is gone, so the callback holds a checked reference
    // instead of a bare this.
    Engine::Ref<AudioManager> self(this);
    GetAudioClipAsync(playParams.type, playParams.clipName, [self, playParams](Engine::AudioClip& clip) {
        if (!self) return;
        std::shared_ptr<ASPoolData> poolData;
        SoundSource* source = self->GetAudioSource(playParams.type, poolData);
        if (!source) return;
        self->StartOn(*source, clip, playParams, poolData);
    });
}

Engine::AudioClip* AudioManager::GetAudioClip(SoundType type, const std::string& clipName) {
    // The cache key is the clip name without its type, so clip names need to be unique across the
    // type folders.
    auto cached = soundClipDict().find(clipName);
    // An entry whose clip has died counts as a miss; the load below then overwrites it.
    if (cached != soundClipDict().end() && cached->second) return cached->second.Get();
    auto folder = soundPathDict().find(type);
    if (folder == soundPathDict().end() || folder->second.empty()) {
        Engine::Log::Error(std::string(SoundTypeName(type)) + " 音频资源目录不存在，请检查方法参数type");
        return nullptr;
    }
    // The path is folder, slash, name: type UI with clip "click" loads "Audio/UI/click".
    Engine::Ref<Engine::AudioClip> clip = Engine::Resources::Load<Engine::AudioClip>(folder->second + "/" + clipName);
    if (!clip) {
        Engine::Log::Error("Resource中不存在该资源,请检查音频资源---" + folder->second + "/" + clipName);
        return nullptr;
    }
    soundClipDict()[clipName] = clip;
    return clip.Get();
}

// With a cached clip, action runs before this call returns; otherwise it runs later, once the load
// completes. If the type has no folder or the load yields nothing, action is not called.
void AudioManager::GetAudioClipAsync(SoundType type, const std::string& clipName,
                                     std::function<void(Engine::AudioClip&)> action) {
    auto cached = soundClipDict().find(clipName);
    if (cached != soundClipDict().end() && cached->second) {
        action(*cached->second);
        return;
    }
    auto folder = soundPathDict().find(type);
    if (folder == soundPathDict().end() || folder->second.empty()) return;
    // The lambda captures nothing and takes its strings and callback by value. The routine's frame
    // keeps its parameters across co_await, whereas captures would belong to a closure that is
    // destroyed when this function returns.
    auto load = [](std::string path, std::string name, std::function<void(Engine::AudioClip&)> then) -> Engine::Routine {
        auto loading = GameUtility::ExtensionsResources::LoadResourcesAsync<Engine::AudioClip>(path);
        Engine::Ref<Engine::AudioClip> clip = co_await loading;
        if (!clip) co_return;
        soundClipDict()[name] = clip;
        then(*clip);
    };
    Engine::Scheduler::StartOwned(this, load(folder->second + "/" + clipName, clipName, std::move(action)));
}

// Music always gets its dedicated source and a null poolData. Other types take the first idle
// entry and mark it in use at once, so a second request in the same frame cannot take it too; the
// pool grows only when no entry is idle.
SoundSource* AudioManager::GetAudioSource(SoundType type, std::shared_ptr<ASPoolData>& poolData) {
    if (type == SoundType::BGM) {
        poolData = nullptr;
        return _BGMAuidoSource.Get();
    }
    for (const auto& entry : _ASPoolList) {
        if (entry->IsUseing()) continue;
        entry->IsUseing(true);
        poolData = entry;
        return entry->AudioSource_().Get();
    }
    return AddAudioSource(type, poolData);
}

SoundSource* AudioManager::AddAudioSource(SoundType type, std::shared_ptr<ASPoolData>& poolData) {
    Engine::Ref<SoundSource> source = GetGameObject().AddComponent<SoundSource>();
    // The entry starts as in use and not paused, since the caller is about to play on it.
    poolData = std::make_shared<ASPoolData>(type, source, true, false);
    _ASPoolList.push_back(poolData);
    return source.Get();
}

// Returns an entry to the pool or drops it. With poolCount_ at 10 and 12 entries, the first two
// sounds to end remove theirs (12 to 11, 11 to 10) and the later ones stay for reuse. An entry no
// longer in the list is ignored.
void AudioManager::RecyclePool(const std::shared_ptr<ASPoolData>& aSPoolData) {
    auto found = std::find(_ASPoolList.begin(), _ASPoolList.end(), aSPoolData);
    if (found == _ASPoolList.end()) return;
    aSPoolData->IsUseing(false);
    // Only poolCount_ idle sources stay; the surplus of a burst goes as its sounds end.
    if (int(_ASPoolList.size()) > poolCount_) {
        // The erase destroys the list's own pointer, so callers must pass a shared_ptr of their
        // own, as WaitPlayEnd does, and not a reference into the list.
        _ASPoolList.erase(found);
        if (aSPoolData->AudioSource_()) Engine::Destroy(aSPoolData->AudioSource_());
    }
}

Engine::Routine AudioManager::WaitPlayEnd(std::shared_ptr<ASPoolData> aSPoolData, std::function<void()> action) {
    if (!aSPoolData) co_return;
    // Named, not a temporary inside co_await: g++ 12 destroys such temporaries twice.
    auto ended = Engine::WaitUntil([aSPoolData] {
        SoundSource* source = aSPoolData->AudioSource_().Get();
        bool playing = source && source->isPlaying();
        // Two ways to end: Stop cleared the in-use flag, or the source fell silent by itself. A
        // paused source also reports that it is not playing, hence the extra pause check. A
        // destroyed source counts as silent.
        return !aSPoolData->IsUseing() || (!playing && !aSPoolData->IsInPause());
    });
    co_await ended;
    // Recycling comes before the callback, so a sound started from the callback can already reuse
    // this entry.
    RecyclePool(aSPoolData);
    if (action) action();
}

void AudioManager::SetSwitch(SoundType type) {
    // A type without an entry reads as unmuted here, so its first switch mutes it.
    bool muted = !soundMuteStateDict()[type];
    soundMuteStateDict()[type] = muted;
    if (type == SoundType::BGM) {
        if (_BGMAuidoSource) _BGMAuidoSource->mute(muted);
    } else {
        for (const auto& entry : _ASPoolList)
            if (entry->Type_() == type && entry->AudioSource_()) entry->AudioSource_()->mute(muted);
    }
    Engine::Preferences::SetInt(Key(type, "IsMute"), muted ? 1 : 0);
}

// Mute is left alone: a muted source stores the new volume but stays silent until it is unmuted.
void AudioManager::SetVolume(SoundType type, float volume) {
    if (type == SoundType::BGM) {
        if (_BGMAuidoSource) _BGMAuidoSource->volume(volume);
    } else {
        for (const auto& entry : _ASPoolList)
            if (entry->Type_() == type && entry->AudioSource_()) entry->AudioSource_()->volume(volume);
    }
    soundVolumeDict()[type] = volume;
    Engine::Preferences::SetFloat(Key(type, "Volume"), volume);
}

namespace {

// The pooled entries that play the named clip for that type.
template <typename F>
void ForPlaying(const std::vector<std::shared_ptr<ASPoolData>>& pool, SoundType type, const std::string& clipName, F act) {
    // Walks the live list, so act must not add or remove entries. Paused entries match as well,
    // because they stay in use; Resume relies on that to find them.
    for (const auto& entry : pool) {
        SoundSource* source = entry->AudioSource_().Get();
        if (entry->Type_() != type || !entry->IsUseing() || !source || !source->clip) continue;
        if (source->clip->Name() == clipName) act(*entry, *source);
    }
}

} // namespace

// For music the clip name is ignored, as there is just one music source; Pause and Resume do the
// same.
void AudioManager::Stop(SoundType type, const std::string& clipName) {
    if (type == SoundType::BGM) {
        if (_BGMAuidoSource && _BGMAuidoSource->isPlaying()) _BGMAuidoSource->Stop();
        return;
    }
    ForPlaying(_ASPoolList, type, clipName, [](ASPoolData& entry, SoundSource& source) {
        source.Stop();
        // Clearing the flag ends the entry's WaitPlayEnd, which then recycles it and runs the end
        // callback.
        entry.IsUseing(false);
    });
}

void AudioManager::Pause(SoundType type, const std::string& clipName) {
    if (type == SoundType::BGM) {
        if (_BGMAuidoSource && _BGMAuidoSource->isPlaying()) _BGMAuidoSource->Pause();
        return;
    }
    ForPlaying(_ASPoolList, type, clipName, [](ASPoolData& entry, SoundSource& source) {
        // Without this flag WaitPlayEnd would take the silence for the end of the sound and
        // recycle the entry.
        entry.IsInPause(true);
        source.Pause();
    });
}

void AudioManager::Resume(SoundType type, const std::string& clipName) {
    if (type == SoundType::BGM) {
        if (_BGMAuidoSource) _BGMAuidoSource->UnPause();
        return;
    }
    ForPlaying(_ASPoolList, type, clipName, [](ASPoolData& entry, SoundSource& source) {
        entry.IsInPause(false);
        source.UnPause();
    });
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::AudioManager, "AudioManager")
