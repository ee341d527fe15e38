/*
 * Builds a skill's design from a timeline key by fetching the row that DesignRows::Timeline
 * returns for it.
 */
#include "Script/Battle/Skill/SkillModel.h"
#include "Script/Battle/Core/DesignRows.h"

namespace Battle {

SkillModel::SkillModel(std::string id, const std::string& effectTimeline, std::shared_ptr<const std::vector<AddBuffInfo>> buff)
    : id(std::move(id)), effect(DesignRows::Timeline(effectTimeline)), buff(std::move(buff)) {}

} // namespace Battle
