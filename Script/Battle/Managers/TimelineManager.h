#pragma once
#include "Engine/Core/Any.h"
#include <string>
#include <vector>
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Engine/Core/Component.h"

namespace Battle {

// Runs every timeline: one per caster unless a cast forces its way in.
class TimelineManager : public Engine::Component {
public:
    std::vector<TimelineObjRef> timelines;

    bool AddTimeline(const TimelineModel& timelineModel, const ObjectRef& caster, const Engine::Any& source);
    bool AddTimeline(const TimelineObjRef& timeline);
    void AddTimelineForce(const TimelineModel& timelineModel, const ObjectRef& caster, const Engine::Any& source);
    bool CasterHasTimeline(const ObjectRef& caster) const;
    TimelineObjRef GetCasterTimeline(const ObjectRef& caster, const std::string& id) const;
    TimelineObjRef GetCasterTimeline(const ObjectRef& caster) const;
    std::vector<TimelineObjRef> GetCasterTimelines(const ObjectRef& caster, const std::string& id) const;
    void RemoveTimelines(const ObjectRef& caster, const std::string& id);
    void RemoveTimelines(const ObjectRef& caster);
    bool RunCasterTimelineImmediate(const ObjectRef& caster, const std::string& id);

    void FixedUpdate() override;
    // One step of the given length; the battle steps by the engine's fixed step.
    void FixedUpdate(float dt);

private:
    // Advances one timeline; true when it has reached its end.
    bool StepTimeline(const TimelineObjRef& timeline, float dt);
    void FireNode(const TimelineObjRef& timeline, const TimelineNode& node, bool skipped);
    static bool Blocked(const TimelineObjRef& timeline, const ChaState* caster);
};

} // namespace Battle
