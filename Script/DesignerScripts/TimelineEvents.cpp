/*
 * Runs the timeline events that act on the caster itself: control flags, the skill name popup,
 * buffs, the move home, skill casts and immunity. Handlers receive the run and a positional
 * parameter list, look the fighter up again by the caster's object name, and return without effect
 * when the object or fighter they need is gone. AddBuffToCaster feeds AddBuff, which also serves
 * callers that already hold a target. CastSkill only schedules its work, so its result comes after
 * the handler has returned.
 */
#include <algorithm>
#include "Script/Battle/Core/Timers.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesignerScripts/Timeline.h"
#include "Engine/Core/Log.h"
#include "Script/UI/Battle/QTEPanel.h"

namespace DesignerScripts {

using namespace Battle;

namespace {
// The caster is tested before its name is read; callers still have to check for null.
ChaState* CasterOf(const TimelineObjRef& timeline) {
    return timeline->caster ? SceneVariants::GetActor(timeline->caster->Name()) : nullptr;
}

// Level 1 stands in for a skill the fighter has not learned, so a follow-up can still be given a
// level.
int LearnedLevel(const ChaState& fighter, const std::string& id) {
    const SkillObjRef skill = fighter.GetSkillById(id);
    return skill ? skill->level : 1;
}
} // namespace

void Timeline::SetCasterControlState(const TimelineObjRef& timeline, const Params& args) {
    ChaState* fighter = CasterOf(timeline);
    if (!fighter || ParamCount(args) == 0) return;
    // Entries already written stay written when a later one has the wrong kind.
    bool* fields[] = {&fighter->timelineControlState.canMove, &fighter->timelineControlState.canRotate,
                      &fighter->timelineControlState.canUseSkill};
    // The loop ends at the first absent parameter: two values set canMove and canRotate and leave
    // canUseSkill as it was.
    for (std::size_t i = 0; i < 3 && HasParam(args, i); ++i) *fields[i] = ParamAt<bool>(args, i);
}

void Timeline::PopupSkillNameOnCharacter(const TimelineObjRef& timeline, const Params& args) {
    if (!timeline->caster) return;
    if (HasParam(args, 0)) {
        SceneVariants::PopupSkillNameOnCharacter(timeline->caster, ParamAt<std::string>(args, 0));
        return;
    }
    // Without a text parameter, the run's model id serves both as the skill id to look up and as
    // the text shown, and only for a learned skill whose time is zero or less.
    ChaState* fighter = CasterOf(timeline);
    const SkillObjRef skill = fighter ? fighter->GetSkillById(timeline->model.id) : nullptr;
    if (skill && skill->time <= 0.0f) SceneVariants::PopupSkillNameOnCharacter(timeline->caster, timeline->model.id);
}

// Parameter 0 is the buff request. The optional parameter 1 maps "addStack" and "duration" to
// indexes into the source skill's damage numbers, not to amounts.
void Timeline::AddBuff(const TimelineObjRef& timeline, ChaState* target, const Params& args) {
    if (!timeline->caster || !target || target->dead) return;
    // The edits below are made on this local request, while args stays const.
    AddBuffInfo request = ParamAt<AddBuffInfo>(args, 0);
    if (HasParam(args, 1)) {
        const ParamMap& numbers = ParamAt<ParamMap>(args, 1);
        const SkillObjRef skill = timeline->SourceSkill();
        if (skill) {
            // An "addStack" of 2 therefore takes GetDamage(2) as the stack count. Without a source
            // skill the request keeps its own values.
            if (const int* index = MapValue<int>(numbers, "addStack")) request.addStack = skill->GetDamage(*index);
            if (const int* index = MapValue<int>(numbers, "duration"))
                request.duration = static_cast<float>(skill->GetDamage(*index));
        }
    }
    request.caster = timeline->caster;
    request.target = target->Self();
    // Both raisers store a buff id and an extra stack count in their occur parameters. A 神力
    // request with a maximum of 3 leaves with 6 when the target carries 妖刀村正. Only the first
    // carried instance of each raiser counts, and the raise has to happen before the request is
    // handed over.
    for (const char* raiser : {"妖刀村正", "神力上限+"}) {
        const std::vector<BuffObjRef> carried = target->GetBuffById(raiser);
        if (carried.empty()) continue;
        const Params& raise = carried.front()->model.onOccurParams;
        if (HasParam(raise, 1) && ParamAt<std::string>(raise, 0) == request.buffModel.id)
            request.buffModel.maxStack += ParamAt<int>(raise, 1);
    }
    target->AddBuff(request);
}

void Timeline::AddBuffToCaster(const TimelineObjRef& timeline, const Params& args) {
    if (!timeline->caster) return;
    // CasterOf may give null here; AddBuff turns that away.
    AddBuff(timeline, CasterOf(timeline), args);
}

void Timeline::CasterForceMoveToOrigin(const TimelineObjRef& timeline, const Params& args) {
    ChaState* fighter = CasterOf(timeline);
    if (!fighter) return;
    // The value 0.5 applies when parameter 0 is absent.
    fighter->LocalMoveTo(fighter->origin(), ParamOr<float>(args, 0, 0.5f), Engine::Ease::InExpo);
    fighter->rotateToOrder = 0.0f;
}

void Timeline::CastSkill(const TimelineObjRef& timeline, const Params& args) {
    if (!timeline->caster || ParamCount(args) == 0) return;
    ChaState* fighter = CasterOf(timeline);
    if (!fighter) return;
    // The callback runs after this handler has returned, so it holds a reference it can test again
    // instead of the raw pointer.
    Engine::Ref<ChaState> caster(fighter);
    const SkillObjRef skill = timeline->SourceSkill();
    // The effect starts 1 ms later, outside the fixed step and whatever the pause flag says.
    Timers::After(nullptr, 0.001f, true, [caster, skill] {
        // A cast that reports failure ends here and brings no follow-up.
        if (!caster || !caster->Cast技能效果(skill)) return;
        const std::vector<BuffObjRef> followUps = caster->GetBuffById("技能追加技能");
        if (followUps.empty()) return;
        // The pair is trigger skill, then follow-up skill: with the row's 翻滚 and 苦无, casting 翻滚
        // brings 苦无.
        const Params& pair = followUps.front()->model.onCastParams;
        const std::string& trigger = ParamAt<std::string>(pair, 0);
        const std::string& followUp = ParamAt<std::string>(pair, 1);
        if (!skill || skill->model.id != trigger) return;
        const int level = LearnedLevel(*caster, followUp);
        // For a 主角 the follow-up goes through the QTE panel; other fighters get it appended at
        // once.
        if (caster->Is主角())
            QTEPanel::Show(caster.Get(), trigger, followUp, level);
        else
            caster->AppendSkill(trigger, followUp, level);
    });
}

void Timeline::CasterImmune(const TimelineObjRef& timeline, const Params& args) {
    ChaState* fighter = CasterOf(timeline);
    if (!fighter) return;
    // Parameter 0 is required and has to be a float.
    fighter->SetImmuneTime(ParamAt<float>(args, 0));
}

void Timeline::MoveControl(const TimelineObjRef& timeline, const Params& args) {
    ChaState* fighter = CasterOf(timeline);
    if (!fighter || ParamCount(args) == 0) return;
    if (ParamAt<bool>(args, 0))
        fighter->EnableMove();
    else
        fighter->DisableMove();
}

} // namespace DesignerScripts
