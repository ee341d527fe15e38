#pragma once
#include "Script/Battle/Timeline/TimelineEvent.h"
#include "Script/DesignerScripts/Registry.h"

namespace DesignerScripts {

// The timeline event scripts, by name; built on first use.
class Timeline {
public:
    static const Registry<Battle::TimelineEvent>& functions();

    // The events of the run-time cast timeline.
    static void SetCasterControlState(const Battle::TimelineObjRef& timeline, const Battle::Params& args);
    static void PopupSkillNameOnCharacter(const Battle::TimelineObjRef& timeline, const Battle::Params& args);
    static void AddBuffToCaster(const Battle::TimelineObjRef& timeline, const Battle::Params& args);
    static void CasterForceMoveToOrigin(const Battle::TimelineObjRef& timeline, const Battle::Params& args);
    static void CastSkill(const Battle::TimelineObjRef& timeline, const Battle::Params& args);
    static void CasterImmune(const Battle::TimelineObjRef& timeline, const Battle::Params& args);
    static void MoveControl(const Battle::TimelineObjRef& timeline, const Battle::Params& args);

    // The shared add step of the buff-giving events.
    static void AddBuff(const Battle::TimelineObjRef& timeline, Battle::ChaState* target, const Battle::Params& args);
};

} // namespace DesignerScripts
