#pragma once
#include <functional>
#include "Script/Battle/Core/Handles.h"
#include "Script/Battle/Core/Params.h"

namespace Battle {

// A timeline event script: called with the running timeline and the node's arguments.
using TimelineEvent = std::function<void(const TimelineObjRef& timeline, const Params& args)>;

} // namespace Battle
