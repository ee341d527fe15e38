#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Script/Records/ChaProperty.h"
#include "Engine/Core/Reflection.h"
#include "Script/Core/GameEvent.h"

namespace Config { struct EquipCfg; }

namespace Data {

// An owned equipment item: an equipment id and its level 1 to 4. The same object moves between the lists.
class EquipData {
public:
    EquipData() = default;
    EquipData(std::string id, int level) : id(std::move(id)), level(level) {}

    GameUtility::GameEvent<EquipData&> LevelChanged;
    std::string id;
    int level = 1;

    bool IsNull() const { return id.empty() || level < 1 || level > 4; }
    const Config::EquipCfg* cfg() const;
    // One level up, at most 4, without saving; nothing calls it.
    void Levelup();
    // The config's tag bonuses scaled by this level's ratio; nothing calls it.
    std::vector<Battle::ChaProperty> prop() const;
    // "气血 n" for body bonuses, "架势 n" for limb bonuses, one line per positive integer field.
    std::vector<std::string> FormatPropList() const;
    // The body slot's name, "·", and the rank name of the level, e.g. 武器·精良.
    std::string GetLevelAndSlotText() const;

    static void DeclareFields(Engine::FieldList<EquipData>& f) { f.Add("id", &EquipData::id).Add("level", &EquipData::level); }
};

using EquipDataPtr = std::shared_ptr<EquipData>;

} // namespace Data
