#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Routine.h"
#include "Script/Audio/SoundSource.h"
#include "Script/Audio/SoundType.h"
#include "Script/Core/PersistentSingleton.h"

namespace Manager {

// One pooled source and whether a sound holds it.
class ASPoolData {
public:
    ASPoolData(SoundType _type, Engine::Ref<SoundSource> source, bool _isUsed, bool _isInPause)
        : _type_(_type), _audioSource_(std::move(source)), _isUseing(_isUsed), _isInPause(_isInPause) {}

    SoundType Type_() const { return _type_; }
    void Type_(SoundType value) { _type_ = value; }
    const Engine::Ref<SoundSource>& AudioSource_() const { return _audioSource_; }
    bool IsUseing() const { return _isUseing; }
    void IsUseing(bool value) { _isUseing = value; }
    bool IsInPause() const { return _isInPause; }
    void IsInPause(bool value) { _isInPause = value; }

private:
    SoundType _type_;
    Engine::Ref<SoundSource> _audioSource_;
    bool _isUseing;
    bool _isInPause;
};

// Sound playback by type and clip name: one music source, a pool of sources for interface and
// effect sounds, a clip cache by name, and persistent mute and volume per type.
class AudioManager : public GameUtility::PersistentSingleton<AudioManager> {
public:
    // Shared by every instance and kept for the whole run.
    static std::map<SoundType, std::string>& soundPathDict();
    static std::map<SoundType, float>& soundVolumeDict();
    static std::map<SoundType, bool>& soundMuteStateDict();
    static std::map<std::string, Engine::Ref<Engine::AudioClip>>& soundClipDict();

    int poolCount_ = 10;

    void Init();
    void Init_MuteState();
    void Init_VolumeState();

    void Play(const PlayParams& playParams);
    void PlayAsync(const PlayParams& playParams);
    void Stop(SoundType type, const std::string& clipName);
    // Pause and resume by clip; nothing calls them.
    void Pause(SoundType type, const std::string& clipName);
    void Resume(SoundType type, const std::string& clipName);
    // Toggles and stores a sound type's mute for a settings control; nothing calls it.
    void SetSwitch(SoundType type);
    void SetVolume(SoundType type, float volume);

    Engine::AudioClip* GetAudioClip(SoundType type, const std::string& clipName);
    void GetAudioClipAsync(SoundType type, const std::string& clipName, std::function<void(Engine::AudioClip&)> action);
    SoundSource* GetAudioSource(SoundType type, std::shared_ptr<ASPoolData>& poolData);
    SoundSource* AddAudioSource(SoundType type, std::shared_ptr<ASPoolData>& poolData);
    void RecyclePool(const std::shared_ptr<ASPoolData>& aSPoolData);
    Engine::Routine WaitPlayEnd(std::shared_ptr<ASPoolData> aSPoolData, std::function<void()> action);

    const std::vector<std::shared_ptr<ASPoolData>>& Pool() const { return _ASPoolList; }
    SoundSource* MusicSource() const { return _BGMAuidoSource.Get(); }
    // The cached listener, else the one on this object, else a new one added here; nothing calls it.
    Engine::AudioListener* AudioListener();

    static void DeclareFields(Engine::FieldList<AudioManager>& f) { f.Add("poolCount_", &AudioManager::poolCount_); }

protected:
    void Awake() override;

private:
    void StartOn(SoundSource& source, Engine::AudioClip& clip, const PlayParams& playParams,
                 const std::shared_ptr<ASPoolData>& poolData);

    Engine::Ref<SoundSource> _BGMAuidoSource;
    std::vector<std::shared_ptr<ASPoolData>> _ASPoolList;
    Engine::Ref<Engine::AudioListener> audioListener;
};

} // namespace Manager
