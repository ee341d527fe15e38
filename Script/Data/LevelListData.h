#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Script/Core/AssetBase.h"

namespace Data {

// One cleared level; the game records time 0.
struct LevelData {
    LevelData() = default;
    LevelData(int index, float time) : index(index), time(time) {}
    int index = 0;
    float time = 0;

    static void DeclareFields(Engine::FieldList<LevelData>& f) { f.Add("index", &LevelData::index).Add("time", &LevelData::time); }
};

// The cleared levels ("通关记录"), in the order they were first won.
class LevelListData : public GameUtility::AssetBase {
public:
    std::vector<LevelData> cleared;

    bool IsCleard(int level) const;
    void AddClear(int level, float time);
    // Level 0 is open; level n needs n records and level n-1 cleared.
    bool IsUnLock(int level) const;
    // The record of a level, zeros when none, and its time text; nothing calls these two.
    LevelData GetData(int level) const;
    std::optional<std::string> FormatTime(int level) const;

    // Each level of the level list once, at a time of 0 or more.
    std::string SaveProblem(const GameUtility::AssetBase& current) const override;

    static void DeclareFields(Engine::FieldList<LevelListData>& f) {
        AssetBase::DeclareFields(f);
        f.Add("cleared", &LevelListData::cleared);
    }
};

} // namespace Data
