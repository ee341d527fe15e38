#pragma once
#include <functional>
#include "Script/Battle/Core/Handles.h"

namespace Battle {

// The eight buff hooks; damage records come by reference so a hook may replace them.
using BuffOnOccur = std::function<void(const BuffObjRef& buff, int modifyStack)>;
using BuffOnTick = std::function<void(const BuffObjRef& buff)>;
using BuffOnRemoved = std::function<void(const BuffObjRef& buff)>;
using BuffOnCast = std::function<TimelineObjRef(const BuffObjRef& buff, const SkillObjRef& skill, const TimelineObjRef& timeline)>;
using BuffOnHit = std::function<void(const BuffObjRef& buff, DamageInfoRef& damageInfo, ChaState* target)>;
using BuffOnBeHurt = std::function<void(const BuffObjRef& buff, DamageInfoRef& damageInfo, ChaState* attacker)>;
using BuffOnKill = std::function<void(const BuffObjRef& buff, DamageInfoRef& damageInfo, ChaState* target)>;
using BuffOnBeKilled = std::function<void(const BuffObjRef& buff, DamageInfoRef& damageInfo, ChaState* attacker)>;

} // namespace Battle
