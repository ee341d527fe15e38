#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Battle {

// Effect sounds of the battle: kept in order and passed to the sink, the game's audio manager
// unless a board without sound content replaces it.
class BattleAudio {
public:
    using Output = std::function<void(const std::string&)>;

    static void PlayEffect(const std::string& clip);
    // Plays the clip once as an effect sound, not looped.
    static void PlayThroughAudioManager(const std::string& clip);
    static Output& Sink();
    // Clip names asked for since the last clear.
    static std::vector<std::string>& Played();
};

} // namespace Battle
