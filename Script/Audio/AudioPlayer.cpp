/*
 * Keeps looped music matched to the active scene. The scene-changed event leads to currScene,
 * which ignores a repeat of the recorded scene, stops the old track and has PlayBgm request the
 * next from AudioManager.
 */
#include "Script/Audio/AudioPlayer.h"
#include "Engine/Core/Reflection.h"

#include "Engine/Resources/SceneManager.h"
#include "Script/Audio/AudioManager.h"

namespace Manager {

void AudioPlayer::Awake() {
    PersistentSingleton::Awake();
    auto& changed = Engine::SceneManager::activeSceneChanged();
    // Removing first keeps a single subscription even if Awake runs again.
    changed.Remove(this, &AudioPlayer::OnSceneChanged);
    changed.Add(this, &AudioPlayer::OnSceneChanged);
}

void AudioPlayer::OnDestroy() { Engine::SceneManager::activeSceneChanged().Remove(this, &AudioPlayer::OnSceneChanged); }

void AudioPlayer::OnSceneChanged(const Engine::Scene&, const Engine::Scene& newScene) { currScene(newScene); }

void AudioPlayer::currScene(const Engine::Scene& scene) {
    if (&scene == _currScene) return;
    _currScene = &scene;
    if (!currBgm.empty()) AudioManager::Instance()->Stop(SoundType::BGM, currBgm);
    PlayBgm(scene);
}

void AudioPlayer::PlayBgm(const Engine::Scene& scene) {
    currBgm = scene.Name() == "Battle" ? BattleTrack : MenuTrack;
    AudioManager* audio = AudioManager::Instance();
    // Set before the request, because StartOn reads the volume from the shared table.
    audio->SetVolume(SoundType::BGM, 0.8f);
    audio->PlayAsync(PlayParams(SoundType::BGM, currBgm, true, nullptr));
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::AudioPlayer, "AudioPlayer")
