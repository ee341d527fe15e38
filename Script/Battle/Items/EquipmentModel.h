#pragma once
#include <string>
#include <vector>
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Records/ChaProperty.h"
#include "Script/Records/MoveType.h"
#include "Script/Battle/Skill/SkillModel.h"

namespace Battle {

// A piece of equipment as a battle record; the game equips from its configs, so nothing uses it.
struct EquipmentModel {
    std::string id;
    std::string icon;
    std::string name;
    std::vector<std::string> tags;
    EquipmentSlot slot = EquipmentSlot::武器;
    ChaProperty equipmentProperty;
    std::vector<SkillModel> skills;
    std::vector<AddBuffInfo> buffs;

    EquipmentModel(std::string id, std::string icon, std::string name, std::vector<std::string> tags,
                   ChaProperty equipment, std::vector<SkillModel> skills, std::vector<AddBuffInfo> buffs,
                   EquipmentSlot slot = EquipmentSlot::武器)
        : id(std::move(id)), icon(std::move(icon)), name(std::move(name)), tags(std::move(tags)), slot(slot),
          equipmentProperty(equipment), skills(std::move(skills)), buffs(std::move(buffs)) {}
};

} // namespace Battle
