/*
 * Runs a fighter's skills from learning to effect. A cast passes its gates in Cast技能条, which
 * queues a timeline whose last node, CastSkill, fires after the skill's cast time. The effect
 * itself is a second timeline built from the skill model, which the fighter's buffs may swap or
 * drop through their onCast hooks. AppendSkill adds a follow-up skill that waits for a named
 * running timeline and pays only once its own has started. Cooldown and resources link the paths:
 * an effect start leaves a 0.1 cooldown that blocks the next one.
 */
#include <algorithm>
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/Core/Timers.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/Managers/TimelineManager.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Engine/Core/Log.h"
#include "Script/Data/SkillAsset.h"

namespace Battle {

namespace {
// The run-time cast timeline: move home, lock skills, show the name, spend a block, mark the cast, then cast.
TimelineModel BuildCastTimeline(const SkillObj& skill) {
    const std::string& id = skill.model.id;
    auto skillParam = std::make_shared<ParamMap>(ParamMap{{"skill", id}});
    const AddBuffInfo spendBlock(DesignRows::Buff("自动格挡"), nullptr, nullptr, -1, skill.time, true, false);
    // The mark lasts at least 0.04 even for an instant skill: a time of 0 gives 0.04, a time of
    // 1.5 stays 1.5.
    const AddBuffInfo castMark(DesignRows::Buff("技能条"), nullptr, nullptr, 1, std::max(skill.time, 0.04f), true, false,
                               skillParam);
    std::vector<TimelineNode> nodes;
    nodes.emplace_back(0.0f, std::string("CasterForceMoveToOrigin"), MakeParams({0.05f}));
    nodes.emplace_back(0.0f, std::string("SetCasterControlState"), MakeParams({true, true, false}));
    nodes.emplace_back(0.0f, std::string("PopupSkillNameOnCharacter"), MakeParams({id}));
    nodes.emplace_back(0.0f, std::string("AddBuffToCaster"), MakeParams({spendBlock}));
    nodes.emplace_back(0.0f, std::string("AddBuffToCaster"), MakeParams({castMark}));
    nodes.emplace_back(skill.time, std::string("CastSkill"), MakeParams({id}));
    return TimelineModel("技能条", std::move(nodes), skill.time, TimelineGoTo::Null);
}

AddBuffInfo TimedBuff(const std::string& id, ChaState* caster, ChaState* target, float duration) {
    return AddBuffInfo(DesignRows::Buff(id), caster->Self(), target->Self(), 1, duration, true, false);
}

// Picks the main body whose resources stand for the fighter's side. The result is null for a
// fighter with neither tag and also when the side's main body is gone, so callers must test it.
ChaState* PoolOf(const ChaState& cs) {
    if (cs.HasTag("主角")) return SceneVariants::MainActor();
    if (cs.HasTag("怪物")) return SceneVariants::MainBoss();
    return nullptr;
}
} // namespace

void ChaState::LearnSkill(const SkillModel& skillModel, int level) {
    auto skill = std::make_shared<SkillObj>(skillModel, level);
    // The buff is tested once, at learning, so gaining it later does not shorten skills already
    // known through this path. A time of 2.5 becomes 1.5, and 0.4 stops at 0 instead of going
    // negative.
    if (HasBuff("童子切")) skill->UpdateOriginTime(std::max(skill->time - 1.0f, 0.0f));
    skills.push_back(skill);
    if (!skillModel.buff) return;
    // The loop variable is a copy, so forcing duration and permanence here leaves the shared skill
    // model untouched.
    for (AddBuffInfo request : *skillModel.buff) {
        request.duration = 10.0f;
        request.durationSetTo = true;
        request.permanent = true;
        AddBuff(request);
    }
}

// Returns the earliest learned match. LearnSkill does not reject duplicates, so use
// GetSkillByIdAndLevel when the same id may be held at several levels.
SkillObjRef ChaState::GetSkillById(const std::string& id) const {
    for (const SkillObjRef& skill : skills)
        if (skill->model.id == id) return skill;
    return nullptr;
}

SkillObjRef ChaState::GetSkillByIdAndLevel(const std::string& id, int level) const {
    for (const SkillObjRef& skill : skills)
        if (skill->model.id == id && skill->level == level) return skill;
    return nullptr;
}

void ChaState::Cast技能条(const SkillObjRef& skillObj, bool& success) {
    // Cleared first, so each early return below reports a failed cast; it turns true only once the
    // timeline has been created.
    success = false;
    if (!skillObj) return;
    const Config::SkillAsset* config = skillObj->cfg();
    const bool blowpipe = config && config->id == "吹矢";
    // 吹矢 may be cast while the control state forbids skills, but it still has to pass the death,
    // cooldown and resource tests.
    if (!blowpipe && !controlState().canUseSkill) return;
    if (dead || skillObj->cooldown > 0.0f || !SceneVariants::EnoughRes(this, *skillObj->condition())) return;
    const bool force = config && config->canCancelSkill;
    // A cast the runner would refuse gives nothing: no timed buffs, no heals, no cost.
    if (!force && SceneVariants::timelineManager && SceneVariants::timelineManager->CasterHasTimeline(Self()))
        return;

    const TimelineModel castTimeline = BuildCastTimeline(*skillObj);
    if (config && !config->timeBuffs.empty()) {
        const std::vector<ChaState*> allies = SceneVariants::GetAllys(Name());
        for (const std::string& id : config->timeBuffs)
            for (ChaState* ally : allies) ally->AddBuff(TimedBuff(id, this, ally, skillObj->time));
    }
    // The heal travels as a damage record with a negative amount and the directHeal tag, aimed at
    // the ally that GetLowHpAlly picks; with no such ally nothing is created.
    if (HasBuffStack("山川百源")) {
        if (ChaState* low = SceneVariants::GetLowHpAlly(Name()))
            SceneVariants::CreateDamage(Self(), low->Self(), Damage(-3, 0, 0), DamageEffect(), 0.0f, 0.0f,
                                        {DamageInfoTag::directHeal});
    }
    if (HasBuff("医师") && config && config->isHeal())
        for (ChaState* ally : SceneVariants::GetAllys(Name())) ally->AddBuff(TimedBuff("治疗", ally, ally, 1.0f));

    // A skill that can cancel others skipped the running-timeline test above, so it needs the
    // forced call; the normal call may still refuse, and then no cost is paid.
    if (force) {
        SceneVariants::CreateTimelineForce(castTimeline, Self(), Engine::Any(skillObj));
    } else if (!SceneVariants::CreateTimeline(castTimeline, Self(), Engine::Any(skillObj))) {
        return;
    }
    success = true;
    // Trace and payment both read the cost before UpdateCostWithAdd runs, so the logged cost is
    // the one paid.
    BattleTrace::Cast(*this, *skillObj);
    SceneVariants::ModResource(this, *skillObj->cost() * -1.0f);
    skillObj->UpdateCostWithAdd();
    skillObj->UpdateAddTime();
}

bool ChaState::StartEffectTimeline(const SkillObjRef& skillObj) {
    auto timeline = std::make_shared<TimelineObj>(skillObj->model.effect, Self(), Engine::Any(skillObj));
    // Iterates over a copy because an onCast hook may add or remove buffs, which would invalidate
    // iterators into the live list. Hooks run in list order, each getting the previous result, so
    // a later hook must cope with a null timeline.
    const std::vector<BuffObjRef> carried = buffs;
    for (const BuffObjRef& buff : carried)
        if (buff->model.onCast) timeline = buff->model.onCast(buff, skillObj, timeline);
    // A hook that returns null last cancels the effect: the short cooldown is still set, but the
    // 自动格挡 buff is not given.
    if (!timeline) {
        skillObj->cooldown = 0.1f;
        return false;
    }
    const bool accepted = SceneVariants::CreateTimeline(timeline);
    auto param = std::make_shared<ParamMap>(ParamMap{{"skill", skillObj->model.id}});
    AddBuff(AddBuffInfo(DesignRows::Buff("自动格挡"), Self(), Self(), 1, 1.0f, true, true, param));
    skillObj->cooldown = 0.1f;
    return accepted;
}

// Unlike CastSkill, this entry ignores the control state, and its result tells whether the runner
// accepted the timeline.
bool ChaState::Cast技能效果(const SkillObjRef& skillObj) {
    if (!skillObj || dead || skillObj->cooldown > 0.0f) return false;
    return StartEffectTimeline(skillObj);
}

bool ChaState::CastSkill(const std::string& id) { return CastSkill(GetSkillById(id)); }

// Repeats the hook chain of StartEffectTimeline but grants no 自动格挡. True means the gates were
// passed, not that a timeline is running, since a hook may have dropped it.
bool ChaState::CastSkill(const SkillObjRef& skillObj) {
    if (!controlState().canUseSkill || dead || !skillObj || skillObj->cooldown > 0.0f) return false;
    auto timeline = std::make_shared<TimelineObj>(skillObj->model.effect, Self(), Engine::Any(skillObj));
    const std::vector<BuffObjRef> carried = buffs;
    for (const BuffObjRef& buff : carried)
        if (buff->model.onCast) timeline = buff->model.onCast(buff, skillObj, timeline);
    if (timeline) SceneVariants::CreateTimeline(timeline);
    skillObj->cooldown = 0.1f;
    return true;
}

void ChaState::AppendSkill(const std::string& skilling, const std::string& id, int level) {
    if (dead) return;
    auto fresh = std::make_shared<SkillObj>(DesignRows::Skill(id), level);
    // A copy, so the discounts below change what this follow-up needs and pays without touching
    // the skill's own condition.
    ChaResource condition = *fresh->condition();
    // Takes 4 off the power and clears the other parts: 6 power becomes 2, and 3 becomes 0.
    if (HasBuffStack("长船")) condition = ChaResource(0, std::max(condition.power - 4, 0), 0);
    if (skilling == "佯攻") condition.Zero();
    const bool sided = HasTag("主角") || HasTag("怪物");
    ChaState* pool = PoolOf(*this);
    // A side whose body is gone counts as a short pool.
    const bool shortPool = sided && (!pool || !pool->resource->Enough(condition));
    // A short pool postpones the follow-up to the next frame instead of cancelling it.
    if (shortPool) {
        ChaState* self = this;
        Timers::NextFrame(this, [self, skilling, fresh, condition] { self->AppendSkillRun(skilling, fresh, condition); });
        return;
    }
    AppendSkillRun(skilling, fresh, condition);
}

void ChaState::AppendSkillRun(const std::string& skilling, const SkillObjRef& fresh, ChaResource condition) {
    // Captures the skill by shared pointer and the price by value, so both outlive this call when
    // the timer runs it later.
    auto finish = [fresh, condition](ChaState* self) {
        auto timeline = std::make_shared<TimelineObj>(fresh->model.effect, self->Self(), Engine::Any(fresh));
        // The follow-up is paid only when its timeline runs.
        if (SceneVariants::CreateTimeline(timeline)) {
            const ChaResource payment = condition * -1.0f;
            // Traced before ModResource because the trace works out the resulting totals from the
            // pool as it stands.
            if (ChaState* pool = PoolOf(*self)) BattleTrace::Resource(*pool, "append", fresh->model.id, payment);
            SceneVariants::ModResource(self, payment);
        }
        fresh->cooldown = 0.1f;
    };
    TimelineObjRef awaited = SceneVariants::GetCasterTimeline(Self(), skilling);
    if (!awaited) {
        finish(this);
        return;
    }
    // Waits for the rest of the awaited timeline plus a 0.02 margin, so it has ended first:
    // duration 1.5 with 1.1 elapsed gives 0.42.
    const float wait = awaited->model.duration - awaited->timeElapsed + 0.02f;
    ChaState* self = this;
    Timers::After(this, wait, false, [self, finish] { finish(self); });
}

} // namespace Battle
