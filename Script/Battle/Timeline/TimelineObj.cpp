/*
 * Sets up a running timeline with the caster's directions stored under fixed keys, and looks up
 * its values and source skill.
 */
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"

namespace Battle {

TimelineObj::TimelineObj(TimelineModel model, ObjectRef caster, Engine::Any param)
    : model(std::move(model)), caster(std::move(caster)), param(std::move(param)) {
    // The parameter of the same name has already been moved from, so the member must be named
    // through this.
    if (this->caster) {
        if (ChaState* cha = SceneVariants::GetActor(this->caster->Name())) {
            // The direction the fighter had when the timeline was made.
            values["faceDegree"] = cha->faceDegree();
            values["moveDegree"] = cha->moveDegree();
        }
    }
}

Engine::Any TimelineObj::GetValue(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? Engine::Any() : it->second;
}

SkillObjRef TimelineObj::SourceSkill() const {
    // A param holding something other than a SkillObjRef gives a null skill.
    const SkillObjRef* skill = param.TryGet<SkillObjRef>();
    return skill ? *skill : nullptr;
}

} // namespace Battle
