#pragma once
#include <functional>
#include <map>
#include <string>
#include "Script/Battle/Unit/UnitAnim.h"

namespace Battle {

struct BuffModel;
struct SkillModel;
struct TimelineModel;

// Where the battle reads designer-table rows by key; a key without a row is a content fault.
class DesignRows {
public:
    struct Source {
        std::function<const BuffModel*(const std::string&)> buff;
        std::function<const SkillModel*(const std::string&)> skill;
        std::function<const TimelineModel*(const std::string&)> timeline;
        std::function<const AnimTable*(const std::string&)> animSet;
    };

    // The designer tables install themselves here; fixtures may stand in for them.
    static void Install(Source source);
    static const Source& Current();

    static const BuffModel& Buff(const std::string& id);
    static const SkillModel& Skill(const std::string& id);
    static bool HasSkill(const std::string& id);
    static const TimelineModel& Timeline(const std::string& id);
    static AnimTable AnimSet(const std::string& kind);
};

} // namespace Battle
