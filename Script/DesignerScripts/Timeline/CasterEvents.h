#pragma once
#include "Script/Battle/Core/Handles.h"
#include "Script/Battle/Core/Params.h"

namespace Battle {
class ChaState;
}

namespace DesignerScripts {

// Timeline events on the caster itself: animation, effects, sounds, resources, pickers and movement.
class CasterEvents {
public:
    using Run = Battle::TimelineObjRef;
    using Args = Battle::Params;

    static void CasterPlayAnim(const Run& timeline, const Args& args);
    static void CasterForceMove(const Run& timeline, const Args& args);
    static void PlaySightEffectOnCaster(const Run& timeline, const Args& args);
    static void PlaySightEffectOnBody(const Run& timeline, const Args& args);
    static void StopSightEffectOnCaster(const Run& timeline, const Args& args);
    static void CreateSightEffect(const Run& timeline, const Args& args);
    static void PlayAudio(const Run& timeline, const Args& args);
    static void CasterAddAmmo(const Run& timeline, const Args& args);
    static void BodyModResource(const Run& timeline, const Args& args);
    static void RandomEnemy(const Run& timeline, const Args& args);
    static void RandomAlly(const Run& timeline, const Args& args);
    static void RandomAll(const Run& timeline, const Args& args);
    static void CasterForceMoveToTarget(const Run& timeline, const Args& args);
    static void CasterForceMoveToBody(const Run& timeline, const Args& args);
    static void CasterForceMoveToRandom(const Run& timeline, const Args& args);

    // Runs the caster to the point 2 units short of the target, on the line from the caster.
    static void MoveToTarget(const Run& timeline, Battle::ChaState* target, const Args& args);
    // The fighter a picker stored under key, when it still exists.
    static Battle::ChaState* StoredPick(const Run& timeline, const char* key);
};

} // namespace DesignerScripts
