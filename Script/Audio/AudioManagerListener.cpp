/*
 * Fills the cached listener on demand, so one that is destroyed is looked up or added again on the
 * next call.
 */
#include "Script/Audio/AudioManager.h"

namespace Manager {

Engine::AudioListener* AudioManager::AudioListener() {
    if (audioListener) return audioListener.Get();
    audioListener = GetGameObject().GetComponent<Engine::AudioListener>();
    if (!audioListener) audioListener = GetGameObject().AddComponent<Engine::AudioListener>();
    return audioListener.Get();
}

} // namespace Manager
