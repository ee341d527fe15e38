#pragma once
#include <memory>

namespace Battle {

// Reference records of the battle are shared; these are their handle types.
class BuffObj;
class SkillObj;
class TimelineObj;
class DamageInfo;
class ChaState;
class BulletState;
class AoeState;
class AoeLauncher;

using BuffObjRef = std::shared_ptr<BuffObj>;
using SkillObjRef = std::shared_ptr<SkillObj>;
using TimelineObjRef = std::shared_ptr<TimelineObj>;
using DamageInfoRef = std::shared_ptr<DamageInfo>;
using AoeLauncherRef = std::shared_ptr<AoeLauncher>;

} // namespace Battle
