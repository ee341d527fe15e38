#pragma once
#include <array>
#include <string>

#include "Engine/Core/SystemRandom.h"

namespace GameUtility {

// Static global state shared by every scene: the current level, scene indices, the save folder.
class GameState {
public:
    // Index of the level being fought; -1 in the menu.
    inline static int level = -1;
    inline static int frameRate = 60;
    inline static int StartScene = 0;
    inline static int MainScene = 1;
    inline static int BattleScene = 2;

    // "<data folder>/Saves"; follows the data folder the command line or the environment chose.
    static std::string savePath();

    // The shared generator for random picks (loading card, random fighters, drops of "All").
    static Engine::SystemRandom& random();

    // A new array on every read, so a caller's change never reaches the next reader.
    static std::array<std::string, 4> RANK_COLOR() { return {"#FFFFFF", "#325AE6", "#A032DC", "#F1AC33"}; }
};

} // namespace GameUtility
