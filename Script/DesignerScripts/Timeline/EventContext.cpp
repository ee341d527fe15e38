#include "DesignerScripts/Timeline/EventContext.h"
#include "Battle/ChaState.h"
#include "Battle/SceneVariants.h"
#include "Battle/Skill/SkillObj.h"
#include "Battle/Timeline/TimelineObj.h"
#include "Battle/Unit/UnitBindManager.h"
#include "Battle/Unit/UnitBindPoint.h"
#include "Data/SkillAsset.h"

namespace DesignerScripts::EventContext {

using namespace Battle;

SceneObject* Caster(const TimelineObjRef& timeline) { return timeline ? timeline->caster.Get() : nullptr; }

ChaState* Fighter(const TimelineObjRef& timeline) {
    SceneObject* caster = Caster(timeline);
    return caster ? SceneVariants::GetActor(caster->name) : nullptr;
}

std::string CasterName(const TimelineObjRef& timeline) {
    SceneObject* caster = Caster(timeline);
    return caster ? caster->name : std::string();
}

SkillObjRef RequiredSkill(const TimelineObjRef& timeline) {
    SkillObjRef skill = timeline->SourceSkill();
    if (!skill) throw ParamError("timeline \"" + timeline->model.id + "\" has no source skill");
    return skill;
}

int SkillLevel(const ChaState* fighter, const std::string& id) {
    SkillObjRef skill = fighter ? fighter->GetSkillById(id) : nullptr;
    return skill ? skill->level : 1;
}

float SkillExtra(const SkillObj& skill, int index) {
    const Config::SkillAsset* config = skill.cfg();
    if (!config) throw ParamError("skill \"" + skill.model.id + "\" has no config");
    return config->GetExtra(skill.level, index);
}

UnitBindPoint* BindPoint(SceneObject* object, const std::string& key) {
    auto* fighter = dynamic_cast<ChaState*>(object);
    if (!fighter || !fighter->bindPoints) return nullptr;
    return fighter->bindPoints->GetBindPointByKey(key);
}

glm::vec3 BindPointPosition(const SceneObject& object, const UnitBindPoint& point) {
    return object.localPosition + point.offset;
}

float BindPointDegree(const SceneObject& object, const UnitBindPoint&) { return object.EulerZ(); }

} // namespace DesignerScripts::EventContext
