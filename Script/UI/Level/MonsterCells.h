#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Script/Data/MonsterAsset.h"

namespace Manager {

using MonsterList = std::vector<Engine::Ref<Config::MonsterAsset>>;

// What the level list and the enemy details share about a level's enemies: their order on the
// board, the group's name and the sprites of an enemy cell.
class MonsterCells {
public:
    inline static const std::string IconFolder = "Icon/Actor/";
    inline static const std::string BorderFolder = "Icon/边框/";

    // A copy sorted by board x, left to right; enemies at the same x keep their configured order.
    static MonsterList Sorted(const MonsterList& list);
    // The first configured enemy's asset name up to its first "-".
    static std::string GroupName(const MonsterList& list);
    // Starts the load of a cell's "icon" (or "border") sprite; nothing for an empty name. The sprite
    // is set when it arrives, only while `owner` still exists; a missing sprite clears the image.
    static void LoadIcon(const Engine::Component& owner, Engine::Transform& cell, const std::string& icon);
    static void LoadBorder(const Engine::Component& owner, Engine::Transform& cell, const std::string& border);
    // Writes the enemy's plate name (a body's own name, a hand's 左手/右手) on the cell's "plate/name".
    static void SetPlate(Engine::Transform& cell, const Config::MonsterAsset* monster);
};

} // namespace Manager
