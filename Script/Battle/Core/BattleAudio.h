#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Battle {

// Effect sounds the battle asks for; the audio player listens through the sink.
class BattleAudio {
public:
    static void PlayEffect(const std::string& clip) {
        Played().push_back(clip);
        if (Sink()) Sink()(clip);
    }
    static std::function<void(const std::string&)>& Sink() {
        static std::function<void(const std::string&)> sink;
        return sink;
    }
    static std::vector<std::string>& Played() {
        static std::vector<std::string> played;
        return played;
    }
};

} // namespace Battle
