#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include "Script/Battle/Timeline/TimelineEvent.h"

namespace Battle {

// A timeline's charge go-back point; Null is never reached.
struct TimelineGoTo {
    float atDuration = std::numeric_limits<float>::max();
    float gotoDuration = std::numeric_limits<float>::max();

    constexpr TimelineGoTo() = default;
    constexpr TimelineGoTo(float atDuration, float gotoDuration) : atDuration(atDuration), gotoDuration(gotoDuration) {}
    static const TimelineGoTo Null;
};

inline const TimelineGoTo TimelineGoTo::Null{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

// One timed event of a timeline; the event name binds through the timeline script registry at once.
class TimelineNode {
public:
    float timeElapsed = 0.0f;
    TimelineEvent doEvent;

    TimelineNode(float time, const std::string& doEve, Params eveArgs);
    // For events bound in code rather than by name.
    TimelineNode(float time, TimelineEvent doEvent, Params eveArgs)
        : timeElapsed(time), doEvent(std::move(doEvent)), _eveParams(std::move(eveArgs)) {}

    const Params& eveParams() const { return _eveParams; }

private:
    Params _eveParams;
};

using TimelineNodes = std::shared_ptr<const std::vector<TimelineNode>>;

// A timeline's design; copies share the node array.
struct TimelineModel {
    std::string id;
    TimelineNodes nodes;
    float duration = 0.0f;
    TimelineGoTo chargeGoBack;

    TimelineModel() : nodes(std::make_shared<const std::vector<TimelineNode>>()) {}
    TimelineModel(std::string id, std::vector<TimelineNode> nodes, float duration, TimelineGoTo chargeGoBack)
        : id(std::move(id)), nodes(std::make_shared<const std::vector<TimelineNode>>(std::move(nodes))),
          duration(duration), chargeGoBack(chargeGoBack) {}
};

} // namespace Battle
