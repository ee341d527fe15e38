#pragma once
#include <vector>

#include "Script/Data/CardLibAsset.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/LevelListData.h"

// The current level's drops as the result panel and the drop panel apply and list them.
class LevelDrops {
public:
    // Rolls the current level's drop group; rows that do not repeat are skipped on a level cleared before.
    static void ApplyDrop(const Data::LevelListData* cleared, Config::LevelListConfig* levels);
    // The same roll for a caller that read the clear before recording it.
    static void RollDrops(bool clearedBefore, Config::LevelListConfig* levels);
    // The library's card for each card drop of the last roll; ids the library does not hold are left out.
    static std::vector<Data::CardInfoPtr> GetCardList(const Config::LevelListConfig* levels, const Data::CardLibAsset* library);
    // A new item for each equipment drop of the last roll.
    static std::vector<Data::EquipDataPtr> GetEquipList(const Config::LevelListConfig* levels);
    // Adds the level's bonuses to its player fighters unless cleared before; only the unopened drop panel calls it.
    static void AppleProp(const Data::LevelListData* cleared, const Config::LevelListConfig* levels);
};
