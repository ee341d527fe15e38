#include "Script/DesingerTables/Install.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/DesingerTables/Buff.h"
#include "Script/DesingerTables/Skill.h"
#include "Script/DesingerTables/Timeline.h"
#include "Script/DesingerTables/UnitAnimInfo.h"

namespace DesingerTables {

void Install() {
    Battle::DesignRows::Source source;
    source.buff = [](const std::string& key) { return Buff::data.Find(key); };
    source.skill = [](const std::string& key) { return Skill::data.Find(key); };
    source.timeline = [](const std::string& key) { return Timeline::data.Find(key); };
    source.animSet = [](const std::string& key) { return UnitAnimInfo::data.Find(key); };
    Battle::DesignRows::Install(std::move(source));
}

namespace {
// The battle reads its rows from these tables from the start of the program.
const bool installedAtStart = (Install(), true);
} // namespace

} // namespace DesingerTables
