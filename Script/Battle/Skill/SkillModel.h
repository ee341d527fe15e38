#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/Timeline/TimelineModel.h"

namespace Battle {

// A skill's design: its effect timeline (a copy of the row of that key) and the buffs learning gives.
struct SkillModel {
    std::string id;
    TimelineModel effect;
    std::shared_ptr<const std::vector<AddBuffInfo>> buff;

    SkillModel() = default;
    SkillModel(std::string id, const std::string& effectTimeline,
               std::shared_ptr<const std::vector<AddBuffInfo>> buff = nullptr);
    // A skill whose effect timeline is given directly rather than looked up.
    SkillModel(std::string id, TimelineModel effect, std::shared_ptr<const std::vector<AddBuffInfo>> buff = nullptr)
        : id(std::move(id)), effect(std::move(effect)), buff(std::move(buff)) {}
};

} // namespace Battle
