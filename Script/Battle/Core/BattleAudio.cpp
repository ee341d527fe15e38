/*
 * Logs each requested effect clip, then hands it to a replaceable sink that initially plays
 * through the audio manager.
 */
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Audio/AudioManager.h"

namespace Battle {

void BattleAudio::PlayEffect(const std::string& clip) {
    Played().push_back(clip);
    // With an empty sink nothing sounds, yet the request stays in Played.
    if (Sink()) Sink()(clip);
}

void BattleAudio::PlayThroughAudioManager(const std::string& clip) {
    Manager::AudioManager::Instance()->Play(Manager::PlayParams(Manager::SoundType::Effect, clip, false, nullptr));
}

BattleAudio::Output& BattleAudio::Sink() {
    static Output sink = &BattleAudio::PlayThroughAudioManager;
    return sink;
}

std::vector<std::string>& BattleAudio::Played() {
    static std::vector<std::string> played;
    return played;
}

} // namespace Battle
