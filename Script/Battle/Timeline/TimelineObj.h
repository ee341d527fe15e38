#pragma once
#include "Engine/Core/Any.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Battle/Timeline/TimelineModel.h"

namespace Battle {

// One timeline running for one caster.
class TimelineObj {
public:
    TimelineModel model;
    ObjectRef caster;
    Engine::Any param;  // the source: the cast SkillObjRef for skill timelines
    float timeElapsed = 0.0f;
    ParamMap values;

    TimelineObj(TimelineModel model, ObjectRef caster, Engine::Any param);

    float timeScale() const { return _timeScale; }
    void timeScale(float value) { _timeScale = value < 0.1f ? 0.1f : value; }
    // The value under key, or an empty any; nothing calls it.
    Engine::Any GetValue(const std::string& key) const;
    // The source skill, when the timeline was started by one.
    SkillObjRef SourceSkill() const;

private:
    float _timeScale = 1.0f;
};

} // namespace Battle
