/*
 * Holds the one installed set of row lookups and answers each typed query through it. Install has
 * to run before the first query, because an unset lookup throws just as a missing row does.
 * HasSkill is the query that reports absence as false instead of throwing.
 */
#include "Script/Battle/Core/DesignRows.h"
#include <stdexcept>

namespace Battle {

namespace {
// Built on first use, so Install also works during static initialisation.
DesignRows::Source& Installed() {
    static DesignRows::Source source;
    return source;
}

template <typename Lookup>
auto& Row(const Lookup& lookup, const std::string& table, const std::string& key) {
    auto* row = lookup ? lookup(key) : nullptr;
    if (!row) throw std::out_of_range("no " + table + " row \"" + key + "\"");
    return *row;
}
} // namespace

void DesignRows::Install(Source source) { Installed() = std::move(source); }
const DesignRows::Source& DesignRows::Current() { return Installed(); }

const BuffModel& DesignRows::Buff(const std::string& id) { return Row(Installed().buff, "buff", id); }
const SkillModel& DesignRows::Skill(const std::string& id) { return Row(Installed().skill, "skill", id); }
bool DesignRows::HasSkill(const std::string& id) { return Installed().skill && Installed().skill(id) != nullptr; }
const TimelineModel& DesignRows::Timeline(const std::string& id) { return Row(Installed().timeline, "timeline", id); }
// Returns a copy, unlike the reference-returning queries above.
AnimTable DesignRows::AnimSet(const std::string& kind) { return Row(Installed().animSet, "animation", kind); }

} // namespace Battle
