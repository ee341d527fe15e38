#include "Script/Core/GameState.h"

#include <cstdlib>

namespace GameUtility {

std::string& GameState::savePath() {
    static std::string path = [] {
        const char* dataDir = std::getenv("CARDGAME_DATA_DIR");
        return std::string(dataDir && *dataDir ? dataDir : ".") + "/Saves";
    }();
    return path;
}

Engine::SystemRandom& GameState::random() {
    static Engine::SystemRandom generator;
    return generator;
}

} // namespace GameUtility
