#pragma once
#include <string>

namespace Data {

// What this version's content knows, asked by the save checks about the ids a save file names.
class ContentIds {
public:
    // A card with a skill config.
    static bool IsCard(const std::string& id);
    // An equipment item with a config.
    static bool IsEquip(const std::string& id);
    // A tutorial step the game can finish (None never is).
    static bool IsTutorialStep(long long step);
    // The number of levels in the level list; -1 when the content has no list.
    static int LevelCount();

private:
    // A save names content by its plain name; one holding a folder step would look outside its folder.
    static bool IsPlainName(const std::string& id);
};

} // namespace Data
