/*
 * Binds a node's event name to its script function on construction and puts EmptyParams() in place
 * of null arguments.
 */
#include "Script/Battle/Timeline/TimelineModel.h"
#include "Script/DesignerScripts/Timeline.h"

namespace Battle {

TimelineNode::TimelineNode(float time, const std::string& doEve, Params eveArgs)
    : timeElapsed(time), doEvent(DesignerScripts::Lookup(DesignerScripts::Timeline::functions(), doEve)),
      _eveParams(eveArgs ? std::move(eveArgs) : EmptyParams()) {}

} // namespace Battle
