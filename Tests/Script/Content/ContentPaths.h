#pragma once
#include <set>
#include <string>

namespace ContentTest {

// What the game's rows, configs and code ask the resource folder for, gathered from the rows and
// configs themselves and from the literals in the game's sources, so that nothing is listed by hand.
struct NamedMedia {
    std::set<std::string> templates;     // resource paths of object templates ("Prefabs/...")
    std::set<std::string> effects;       // the subset of templates shown as sight effects
    std::set<std::string> bindPoints;    // bind point keys the rows place effects or bullets at
    std::set<std::string> effectSounds;  // clip names played as effect sounds ("Audio/Effect/<name>")
    std::set<std::string> uiSounds;      // clip names played as interface sounds ("Audio/UI/<name>")
    std::set<std::string> sprites;       // resource paths of sprites
};

// Walks every row of the designer tables: effect templates, bind points and sounds in their hook and
// event parameters, and the looks of bullets and area effects.
NamedMedia FromDesignRows();
// The fighter configs (looks, portraits, borders, sounds), the level list (environments) and the cards.
NamedMedia FromConfigs();
// Whole string literals in the game's sources that name templates, effects or sounds.
NamedMedia FromScriptLiterals();

} // namespace ContentTest
