/*
 * Keeps the records of cleared levels and works out from them which levels are open. AddClear adds
 * a level once and saves the whole asset straight away. SaveProblem applies matching rules to
 * records read from a file, before the live asset takes them over.
 */
#include "Script/Data/LevelListData.h"
#include "Engine/Core/Reflection.h"

#include <algorithm>
#include <set>

#include "Script/Data/ContentIds.h"
#include "Script/Data/SaveManager.h"

namespace Data {

bool LevelListData::IsCleard(int level) const {
    return std::any_of(cleared.begin(), cleared.end(), [level](const LevelData& data) { return data.index == level; });
}

void LevelListData::AddClear(int level, float time) {
    if (level < 0 || IsCleard(level)) return;
    cleared.emplace_back(level, time);
    Manager::SaveManager::Save(*this);
}

// Level 2, for example, needs at least two records, one of them for level 1; a record for level 1
// alone does not open it.
bool LevelListData::IsUnLock(int level) const {
    if (level == 0) return true;
    if (int(cleared.size()) < level) return false;
    return IsCleard(level - 1);
}

// The zeros given for a missing record also read as level 0, so IsCleard must tell the two apart.
LevelData LevelListData::GetData(int level) const {
    for (const LevelData& data : cleared)
        if (data.index == level) return data;
    return LevelData(0, 0);
}

std::optional<std::string> LevelListData::FormatTime(int) const { return std::nullopt; }

std::string LevelListData::SaveProblem(const GameUtility::AssetBase&) const {
    const int levels = ContentIds::LevelCount();
    std::set<int> seen;
    for (const LevelData& record : cleared) {
        const std::string name = "cleared level " + std::to_string(record.index);
        // A negative level count switches the upper bound off, and then just negative indices are
        // refused here.
        if (record.index < 0 || (levels >= 0 && record.index >= levels))
            return name + " is not in the level list of " + std::to_string(levels);
        if (record.time < 0) return name + " has a negative time";
        if (!seen.insert(record.index).second) return name + " twice";
    }
    return {};
}

} // namespace Data

ENGINE_REGISTER_TYPE_AS(Data::LevelListData, "LevelListData")
