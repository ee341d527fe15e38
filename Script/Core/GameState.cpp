/*
 * Gives callers the save folder path and one random generator, built on first use and shared by
 * all.
 */
#include "Script/Core/GameState.h"

#include "Engine/Platform/Paths.h"

namespace GameUtility {

std::string GameState::savePath() { return Engine::Paths::SavesDir(); }

Engine::SystemRandom& GameState::random() {
    static Engine::SystemRandom generator;
    return generator;
}

} // namespace GameUtility
