/*
 * Derives what an owned equipment item gives and shows from its id and level. The id leads through
 * cfg() to the equipment kind, and the level selects the ratio that scales each bonus. No result
 * is stored, so a changed id or level takes effect at the next call. An id without a config yields
 * empty lists and an empty slot name.
 */
#include "Script/Data/EquipData.h"

#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/EquipConfig.h"

namespace Data {
namespace {

const char* RankName(int level) {
    // Level 1 has no case of its own and takes the default, as does any level outside 2 to 4.
    switch (level) {
    case 2: return "精良";
    case 3: return "稀有";
    case 4: return "传奇";
    default: return "普通";
    }
}

} // namespace

const Config::EquipCfg* EquipData::cfg() const { return Manager::ConfigManager::GetEquip(id); }

void EquipData::Levelup() {
    // Level 3 still rises to 4; at 4 nothing changes and no event is raised.
    if (level > 3) return;
    ++level;
    LevelChanged.Invoke(*this);
}

std::vector<Battle::ChaProperty> EquipData::prop() const {
    std::vector<Battle::ChaProperty> props;
    const Config::EquipCfg* config = cfg();
    if (!config) return props;
    float ratio = Manager::DataManager::GetEqipPropRatio(level);
    for (const Config::TagProp& tagProp : config->tagProps) props.push_back(tagProp.prop * ratio);
    return props;
}

std::vector<std::string> EquipData::FormatPropList() const {
    std::vector<std::string> lines;
    const Config::EquipCfg* config = cfg();
    if (!config || config->tagProps.empty()) return lines;
    float ratio = Manager::DataManager::GetEqipPropRatio(level);
    for (const Config::TagProp& tagProp : config->tagProps) {
        const char* label = tagProp.tag == "身躯" ? "气血 " : (tagProp.tag == "肢体" ? "架势 " : nullptr);
        if (!label) continue;
        Battle::ChaProperty p = tagProp.prop * ratio;
        for (int value : {p.hp, p.attack, p.moveSpeed, p.actionSpeed, p.power})
            if (value > 0) lines.push_back(label + std::to_string(value));
    }
    return lines;
}

std::string EquipData::GetLevelAndSlotText() const {
    const Config::EquipCfg* config = cfg();
    std::string slot = config ? Config::EquipmentSlotName(config->slot) : "";
    return slot + "·" + RankName(level);
}

} // namespace Data
