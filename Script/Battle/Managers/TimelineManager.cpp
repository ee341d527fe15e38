/*
 * Keeps the running timelines in one list and, while an unpaused battle is on, moves their clocks
 * forward and fires the nodes whose time has come. Adding is refused while the caster already has
 * a timeline, unless the cast is forced, which first clears the caster's timelines of other ids.
 * FixedUpdate walks the list by index, StepTimeline advances one entry and tells whether it is
 * over, and FireNode runs the event. Events may add or remove timelines during the walk, so no
 * index or iterator stays valid across a step.
 */
#include "Script/Battle/Managers/TimelineManager.h"
#include <algorithm>
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Log.h"

ENGINE_REGISTER_TYPE_AS(Battle::TimelineManager, "TimelineManager")

namespace Battle {

namespace {
bool SameCaster(const TimelineObjRef& timeline, const ObjectRef& caster) { return timeline->caster == caster; }

// A removal predicate that logs what it removes.
bool Removed(const TimelineObjRef& timeline, bool matches) {
    // std::erase_if asks once per timeline, so logging here gives one trace entry per removal. The
    // true flag sets these apart from timelines that ran to their end, which pass false.
    if (matches) BattleTrace::TimelineEnd(*timeline, true);
    return matches;
}

// Gives an empty id when the source is not a skill or holds a null one, so callers need no check
// of their own.
std::string SkillIdOf(const Engine::Any& source) {
    const SkillObjRef* skill = source.TryGet<SkillObjRef>();
    return skill && *skill ? (*skill)->model.id : std::string();
}
} // namespace

bool TimelineManager::AddTimeline(const TimelineModel& timelineModel, const ObjectRef& caster, const Engine::Any& source) {
    if (CasterHasTimeline(caster)) return false;
    timelines.push_back(std::make_shared<TimelineObj>(timelineModel, caster, source));
    BattleTrace::TimelineStart(*timelines.back());
    return true;
}

bool TimelineManager::AddTimeline(const TimelineObjRef& timeline) {
    // A timeline without a caster skips the check, so several of them can run side by side.
    if (timeline->caster && CasterHasTimeline(timeline->caster)) return false;
    timelines.push_back(timeline);
    BattleTrace::TimelineStart(*timeline);
    return true;
}

void TimelineManager::AddTimelineForce(const TimelineModel& timelineModel, const ObjectRef& caster, const Engine::Any& source) {
    // Timelines under the cast skill's own id stay. With "a" and "b" running, forcing skill "b"
    // removes "a", and the new timeline joins the old "b" at the end of the list.
    if (CasterHasTimeline(caster)) RemoveTimelines(caster, SkillIdOf(source));
    timelines.push_back(std::make_shared<TimelineObj>(timelineModel, caster, source));
    BattleTrace::TimelineStart(*timelines.back());
}

bool TimelineManager::CasterHasTimeline(const ObjectRef& caster) const {
    return std::any_of(timelines.begin(), timelines.end(), [&](const TimelineObjRef& t) { return SameCaster(t, caster); });
}

TimelineObjRef TimelineManager::GetCasterTimeline(const ObjectRef& caster, const std::string& id) const {
    for (const auto& timeline : timelines)
        if (SameCaster(timeline, caster) && timeline->model.id == id) return timeline;
    return nullptr;
}

TimelineObjRef TimelineManager::GetCasterTimeline(const ObjectRef& caster) const {
    for (const auto& timeline : timelines)
        if (SameCaster(timeline, caster)) return timeline;
    return nullptr;
}

std::vector<TimelineObjRef> TimelineManager::GetCasterTimelines(const ObjectRef& caster, const std::string& id) const {
    std::vector<TimelineObjRef> others;
    for (const auto& timeline : timelines)
        if (SameCaster(timeline, caster) && timeline->model.id != id) others.push_back(timeline);
    return others;
}

void TimelineManager::RemoveTimelines(const ObjectRef& caster, const std::string& id) {
    std::erase_if(timelines, [&](const TimelineObjRef& t) { return Removed(t, SameCaster(t, caster) && t->model.id != id); });
}

void TimelineManager::RemoveTimelines(const ObjectRef& caster) {
    std::erase_if(timelines, [&](const TimelineObjRef& t) { return Removed(t, SameCaster(t, caster)); });
}

// Fires the nodes at once in list order, whatever their times and even if the caster is dead or
// staggered. The clock does not move and the timeline stays listed, so later steps can still fire
// the same nodes. False means the caster has no timeline of that id.
bool TimelineManager::RunCasterTimelineImmediate(const ObjectRef& caster, const std::string& id) {
    TimelineObjRef timeline = GetCasterTimeline(caster, id);
    if (!timeline) return false;
    const TimelineNodes nodes = timeline->model.nodes;
    for (const TimelineNode& node : *nodes) FireNode(timeline, node, false);
    return true;
}

void TimelineManager::FixedUpdate() { FixedUpdate(Engine::Time::fixedDeltaTime()); }

void TimelineManager::FixedUpdate(float dt) {
    if (SceneVariants::IsPause() || !SceneVariants::Is战斗中() || timelines.empty()) return;
    std::size_t index = 0;
    while (index < timelines.size()) {
        // This shared copy keeps the timeline alive when its own event takes it off the list.
        TimelineObjRef timeline = timelines[index];
        const bool ended = StepTimeline(timeline, dt);
        // Scripts may have removed or added timelines: find this one again before removing it.
        if (index < timelines.size() && timelines[index] == timeline) {
            if (ended) {
                BattleTrace::TimelineEnd(*timeline, false);
                timelines.erase(timelines.begin() + static_cast<std::ptrdiff_t>(index));
            }
            else
                ++index;
        } else {
            // Example: in [A, B, C], B at index 1 removes A. B is found at 0, so index becomes 1
            // if B goes on, and C is next.
            auto it = std::find(timelines.begin(), timelines.end(), timeline);
            if (it != timelines.end()) {
                const std::size_t at = static_cast<std::size_t>(it - timelines.begin());
                if (ended) {
                    BattleTrace::TimelineEnd(*timeline, false);
                    timelines.erase(it);
                }
                index = ended ? at : at + 1;
            }
        }
    }
}

bool TimelineManager::StepTimeline(const TimelineObjRef& timeline, float dt) {
    const TimelineModel& model = timeline->model;
    ChaState* caster = timeline->caster ? SceneVariants::GetActor(timeline->caster->Name()) : nullptr;
    const TimelineNodes nodes = model.nodes;
    float was = timeline->timeElapsed;
    timeline->timeElapsed = was + dt * timeline->timeScale();
    // A go-back happens at most once per timeline per step, so a short charge loop cannot spin.
    const TimelineGoTo& goBack = model.chargeGoBack;
    if (was <= goBack.atDuration && goBack.atDuration < timeline->timeElapsed && caster && caster->charging) {
        // Example at time scale 1: atDuration 0.5, gotoDuration 0.2 and a step of 0.04 from 0.48.
        // The clock reaches 0.52, is set back to 0.24, and nodes are then taken from 0.2 up to
        // 0.24.
        was = goBack.gotoDuration;
        timeline->timeElapsed = was + dt * timeline->timeScale();
    }
    const float now = timeline->timeElapsed;
    // The window below leaves out its end, so a node at 1.0 in a timeline of length 1.0 would be
    // missed when the clock lands exactly on 1.0; onEnd catches that case. A clock that jumps to
    // 1.02 already has the node inside its window.
    const bool ends = now >= model.duration;
    for (const TimelineNode& node : *nodes) {
        // The start counts and the end does not, so a node on the border of two steps fires once,
        // in the later one.
        const bool due = was <= node.timeElapsed && node.timeElapsed < now;
        // The step that ends a run also fires its nodes that sit exactly on the end.
        const bool onEnd = ends && node.timeElapsed >= now && node.timeElapsed <= model.duration;
        // Asked per node: an earlier node of this step may have staggered or killed its own caster.
        if (due || onEnd) FireNode(timeline, node, Blocked(timeline, caster));
    }
    // Reads the clock again instead of returning ends, because an event may have changed
    // timeElapsed.
    return timeline->timeElapsed >= model.duration;
}

bool TimelineManager::Blocked(const TimelineObjRef& timeline, const ChaState* caster) {
    // A caster destroyed meanwhile counts as absent, and an absent caster blocks nothing.
    return timeline->caster && caster && (caster->dead || caster->isIn硬直);
}

// A blocked node is dropped, not postponed: the clock has already moved past it.
void TimelineManager::FireNode(const TimelineObjRef& timeline, const TimelineNode& node, bool skipped) {
    if (skipped || !node.doEvent) return;
    Engine::Guarded("timeline " + timeline->model.id, [&] { node.doEvent(timeline, node.eveParams()); });
}

} // namespace Battle
