#pragma once
#include <string>

namespace Engine {

// Where the game keeps its writable data: preferences and save files.
class Paths {
public:
    // In order: the SetDataDir override (--data-dir), $CARDGAME_DATA_DIR, $XDG_DATA_HOME/CardGame,
    // $HOME/.local/share/CardGame, and ./CardGame-data when there is no home.
    static std::string DataDir();
    static std::string SavesDir();
    static std::string PreferencesFile();
    // An empty path removes the override.
    static void SetDataDir(std::string dir);
};

} // namespace Engine
