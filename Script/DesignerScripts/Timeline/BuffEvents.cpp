/*
 * Carries out the buff, heal and skill-control steps that a running timeline triggers. Each
 * handler finds its targets from the name of the timeline's caster, and without a caster nothing
 * is given. Plain adds pass their arguments on to the shared single-target add, while the handlers
 * that need a stack, duration or extra parameter from skill data build the request themselves.
 * Heals go through the damage pipeline as negative damage. Skill or config data that a handler
 * needs but cannot find raises ParamError instead of being skipped.
 */
#include "Script/DesignerScripts/Timeline/BuffEvents.h"
#include <cmath>
#include <vector>
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/SkillAsset.h"
#include "Script/DesignerScripts/Timeline.h"
#include "Script/DesignerScripts/Timeline/EventContext.h"
#include "Engine/Core/Random.h"
#include "Script/UI/Battle/QTEPanel.h"

namespace DesignerScripts {

using namespace Battle;
using namespace EventContext;

namespace {
// Every target receives the same arguments through the single-target add, and an empty list adds
// nothing.
void AddToEach(const TimelineObjRef& timeline, const std::vector<ChaState*>& targets, const Params& args) {
    for (ChaState* target : targets) Timeline::AddBuff(timeline, target, args);
}

// The targets of the grouped add events: nothing without a caster or without arguments.
bool Ready(const TimelineObjRef& timeline, const Params& args) { return Caster(timeline) && ParamCount(args) > 0; }

// The card the casting hand faces: the enemy body for the left hand, the first enemy limb for the right.
ChaState* FacedCard(const TimelineObjRef& timeline) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter) return nullptr;
    const std::string name = CasterName(timeline);
    // The left-hand tag is tested first, so a fighter with both tags faces the enemy body. With
    // neither tag there is no faced card and the result is null, as it is when the right hand has
    // no enemy limb left to face.
    if (fighter->HasTag("左手")) return SceneVariants::GetEnemyBody(name);
    if (fighter->HasTag("右手")) {
        const auto limbs = SceneVariants::GetEnemyHands(name);
        return limbs.empty() ? nullptr : limbs.front();
    }
    return nullptr;
}

// The index selects one of the skill's extra numbers for its current level; it is not the stack
// count itself. The cast drops the fraction, so an extra of 2.9 gives 2 stacks.
std::int32_t StackFrom(const SkillObjRef& skill, std::int32_t index) {
    if (!skill) throw ParamError("a skill-number map needs the caster's skill");
    return static_cast<std::int32_t>(SkillExtra(*skill, index));
}

// A heal is damage with its sign turned: an amount of 30 becomes a first damage component of -30.
// The directHeal tag marks the entry as a heal for whatever handles the damage later, so keep the
// two together.
void Heal(const TimelineObjRef& timeline, ChaState* target, std::int32_t amount) {
    if (!target) return;
    SceneVariants::CreateDamage(timeline->caster, target->Self(), Damage(-amount, 0, 0), DamageEffect("", ""), 0.0f,
                                0.0f, {DamageInfoTag::directHeal});
}

// The amount is read once from args[0] and applies in full to each target; it is not shared out.
// Null entries are dropped by Heal, which lets callers wrap a single lookup in a list without
// checking it first.
void HealEach(const TimelineObjRef& timeline, const std::vector<ChaState*>& targets, const Params& args) {
    if (!Caster(timeline) || ParamCount(args) == 0) return;
    const std::int32_t amount = ParamAt<std::int32_t>(args, 0);
    for (ChaState* target : targets) Heal(timeline, target, amount);
}
} // namespace

void BuffEvents::AddBuffToEnemy(const Run& timeline, const Args& args) {
    if (Caster(timeline)) Timeline::AddBuff(timeline, SceneVariants::GetEnemy(CasterName(timeline)), args);
}

void BuffEvents::AddBuffToEnemys(const Run& timeline, const Args& args) {
    if (Caster(timeline)) AddToEach(timeline, SceneVariants::GetEnemys(CasterName(timeline)), args);
}

void BuffEvents::AddbuffToEnemyHands(const Run& timeline, const Args& args) {
    if (Caster(timeline)) AddToEach(timeline, SceneVariants::GetEnemyHands(CasterName(timeline)), args);
}

void BuffEvents::AddBuffToAlly(const Run& timeline, const Args& args) {
    if (Caster(timeline)) Timeline::AddBuff(timeline, SceneVariants::GetAlly(CasterName(timeline)), args);
}

void BuffEvents::AddBuffToAllys(const Run& timeline, const Args& args) {
    if (Ready(timeline, args)) AddToEach(timeline, SceneVariants::GetAllys(CasterName(timeline)), args);
}

void BuffEvents::AddBuffToSelfBody(const Run& timeline, const Args& args) {
    if (Ready(timeline, args)) Timeline::AddBuff(timeline, SceneVariants::GetBody(CasterName(timeline)), args);
}

void BuffEvents::AddBuffToHands(const Run& timeline, const Args& args) {
    if (Ready(timeline, args)) AddToEach(timeline, SceneVariants::GetHands(CasterName(timeline)), args);
}

void BuffEvents::AddBuffToLowHpAlly(const Run& timeline, const Args& args) {
    if (Ready(timeline, args))
        Timeline::AddBuff(timeline, SceneVariants::GetLowPencentHpAlly(CasterName(timeline)), args);
}

void BuffEvents::AddBuffToRandomAlly(const Run& timeline, const Args& args) {
    if (Ready(timeline, args)) Timeline::AddBuff(timeline, SceneVariants::GetRandomAlly(CasterName(timeline)), args);
}

void BuffEvents::AddBuffToSkillHand(const Run& timeline, const Args& args) {
    if (Ready(timeline, args)) Timeline::AddBuff(timeline, FacedCard(timeline), args);
}

void BuffEvents::AddBuffToAll(const Run& timeline, const Args& args) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter || ParamCount(args) == 0) return;
    // The request is a local copy, so the caster, target and stack written below do not alter the
    // arguments held by the event.
    AddBuffInfo request = ParamAt<AddBuffInfo>(args, 0);
    request.caster = timeline->caster;
    // The number map is required even if it names no stack: without a second argument neither side
    // gets the buff.
    if (!HasParam(args, 1)) return;
    const ParamMap& numbers = ParamAt<ParamMap>(args, 1);
    const SkillObjRef skill = fighter->GetSkillById(timeline->model.id);
    // The map values are positions in the skill's extra numbers. With addStack 0, addStack1 1 and
    // extras 2 and 3, allies get 2 stacks and enemies 3. The skill may be null as long as the map
    // names neither key; otherwise StackFrom throws.
    if (const auto* index = MapValue<std::int32_t>(numbers, "addStack")) request.addStack = StackFrom(skill, *index);
    const std::string name = CasterName(timeline);
    for (ChaState* ally : SceneVariants::GetAllys(name)) {
        request.target = ally->Self();
        ally->AddBuff(request);
    }
    // The same request serves both sides, so without addStack1 the enemies get the stack count
    // that was used for the allies.
    if (const auto* index = MapValue<std::int32_t>(numbers, "addStack1")) request.addStack = StackFrom(skill, *index);
    for (ChaState* enemy : SceneVariants::GetEnemys(name)) {
        request.target = enemy->Self();
        enemy->AddBuff(request);
    }
}

void BuffEvents::AddBuffToAnotherHand(const Run& timeline, const Args& args) {
    if (!Caster(timeline) || ParamCount(args) == 0) return;
    ChaState* hand = SceneVariants::GetAnotherHand(CasterName(timeline));
    if (!hand) return;
    AddBuffInfo request = ParamAt<AddBuffInfo>(args, 0);
    request.caster = timeline->caster;
    request.target = hand->Self();
    // Records the id of the timeline under "skill", so the buff on the other hand can tell which
    // skill gave it. This replaces the parameter map of the request, so entries set there by the
    // event are not kept.
    request.buffParam = std::make_shared<ParamMap>(ParamMap{{"skill", timeline->model.id}});
    hand->AddBuff(request);
}

void BuffEvents::AddSkillBuffToCaster(const Run& timeline, const Args&) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter) return;
    const BuffModel& model = DesignRows::Buff(timeline->model.id);
    const SkillObjRef skill = fighter->GetSkillById(timeline->model.id);
    // The timeline's id serves as buff id and skill id alike, so both rows must exist under the
    // same name. The duration comes from the skill's config at its learned level, which is why an
    // unlearned skill stops here.
    if (!skill || !skill->cfg()) throw ParamError("the caster has not learned \"" + timeline->model.id + "\"");
    const ObjectRef& caster = timeline->caster;
    fighter->AddBuff(AddBuffInfo(model, caster, caster, 1, skill->cfg()->GetTime(skill->level), true, false));
}

void BuffEvents::AddSkillBuffToAllys(const Run& timeline, const Args&) {
    if (!Caster(timeline)) return;
    const BuffModel& model = DesignRows::Buff(timeline->model.id);
    // Unlike the caster's own skill buff, the duration here is the first extra number of the
    // source skill, not the time from its config.
    const float duration = SkillExtra(*RequiredSkill(timeline), 0);
    for (ChaState* ally : SceneVariants::GetAllys(CasterName(timeline)))
        ally->AddBuff(AddBuffInfo(model, timeline->caster, ally->Self(), 1, duration, true, false));
}

void BuffEvents::AddScaleDamageBuffToCaster(const Run& timeline, const Args&) {
    if (!Caster(timeline)) return;
    ChaState* fighter = Fighter(timeline);
    const Config::SkillAsset* config = Manager::ConfigManager::GetSkill(timeline->model.id);
    if (!config) throw ParamError("no skill config \"" + timeline->model.id + "\"");
    const std::vector<float> values = config->GetValues(SkillLevel(fighter, timeline->model.id));
    if (values.size() < 3) throw ParamError("\"" + timeline->model.id + "\" needs three description numbers");
    const int roll = Engine::Random::Global().Range(0, 100);
    // The bands overlap, and the rarer factor must be tested first. With values[1] at 30 and
    // values[2] at 10, a roll of 10 gives 4, a roll of 30 gives 2 and a roll of 31 gives 1.
    // Testing values[1] first would hide the factor 4 for rolls up to 10.
    const std::int32_t factor = roll <= values[2] ? 4 : roll <= values[1] ? 2 : 1;
    if (!fighter) return;
    auto buffParam = std::make_shared<ParamMap>(ParamMap{{"ScaleDamage", factor}});
    const ObjectRef& caster = timeline->caster;
    // The rolled factor travels in the buff's own parameter map, made anew for each call, so one
    // roll cannot change a buff given earlier.
    fighter->AddBuff(AddBuffInfo(DesignRows::Buff("倍率伤害"), caster, caster, 1, 1.0f, true, false, buffParam));
}

void BuffEvents::AddAllysHeal(const Run& timeline, const Args& args) {
    HealEach(timeline, SceneVariants::GetAllys(CasterName(timeline)), args);
}

void BuffEvents::AddHandsHeal(const Run& timeline, const Args& args) {
    HealEach(timeline, SceneVariants::GetHands(CasterName(timeline)), args);
}

void BuffEvents::AddBodyHeal(const Run& timeline, const Args& args) {
    HealEach(timeline, {SceneVariants::GetBody(CasterName(timeline))}, args);
}

void BuffEvents::AddEnemyBodyHeal(const Run& timeline, const Args& args) {
    HealEach(timeline, {SceneVariants::GetEnemyBody(CasterName(timeline))}, args);
}

void BuffEvents::AddHeal(const Run& timeline, const Args& args) {
    HealEach(timeline, {SceneVariants::GetAlly(CasterName(timeline))}, args);
}

void BuffEvents::AddLowHpHeal(const Run& timeline, const Args&) {
    if (!Caster(timeline)) return;
    ChaState* target = SceneVariants::GetLowPencentHpAlly(CasterName(timeline));
    if (!target) return;
    const SkillObjRef skill = RequiredSkill(timeline);
    if (!skill->cfg()) throw ParamError("skill \"" + skill->model.id + "\" has no config");
    // The amount comes from the skill's config at its level, not from the event's arguments, and
    // loses its fraction: 12.7 heals 12.
    Heal(timeline, target, static_cast<std::int32_t>(skill->cfg()->GetValue(skill->level)));
}

void BuffEvents::ShowQTE(const Run& timeline, const Args& args) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter || ParamCount(args) == 0 || !fighter->Is主角()) return;
    // The timeline's id goes along with the two arguments, which tells the panel the skill it was
    // opened from.
    QTEPanel::Show(fighter, timeline->model.id, ParamAt<std::string>(args, 0), ParamAt<std::int32_t>(args, 1));
}

void BuffEvents::CancelSkill(const Run& timeline, const Args&) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter || !fighter->Is主角()) return;
    fighter->DisableMove();
    // The runs are not removed here; their elapsed time is moved to 999.
    for (const TimelineObjRef& other : SceneVariants::GetCasterTimelines(timeline->caster, timeline->model.id))
        other->timeElapsed = 999.0f;
}

} // namespace DesignerScripts
