/*
 * Hooks that run when a skill is cast and decide which timeline the cast plays. OnBuffCast works
 * from the row's tags and passes one timeline through the handlers, which may extend it, swap it
 * or leave it and spend the buff. MergetSkill and ReplaceSkill take skill ids from the cast
 * parameters and build a new timeline, while RecordUseCard counts casts on the buff and returns
 * the timeline as it came.
 */
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Engine/Core/Log.h"

namespace DesignerScripts {

using namespace Battle;
using namespace BuffSupport;

namespace {

// The cast runs twice in one timeline: the skill's own nodes again, one effect length later.
void CastTwice(const BuffObjRef& buff, const SkillObjRef& skill, const TimelineObjRef& timeline, ChaState* carrier) {
    // Leaving here also skips the Buff030 request at the end, so that request goes out only when
    // the timeline has been doubled.
    if (!timeline || !skill) return;
    const TimelineModel& effect = skill->model.effect;
    const float length = effect.duration;
    std::vector<TimelineNode> nodes(timeline->model.nodes->begin(), timeline->model.nodes->end());
    // With an effect length of 1.5, a node at 0.4 is added again at 1.9 and the total becomes 3.0.
    // The second half comes from the skill's own effect, even if an earlier tag has swapped the
    // timeline that supplies the first half.
    for (const TimelineNode& node : *effect.nodes) nodes.emplace_back(node.timeElapsed + length, node.doEvent, node.eveParams());
    // The node list is shared and const, so a new list takes its place; whoever else holds the old
    // list still sees it unchanged.
    timeline->model.nodes = std::make_shared<const std::vector<TimelineNode>>(std::move(nodes));
    timeline->model.duration = 2.0f * length;
    Give(carrier, BuffRow("Buff030"), buff->caster, carrier->Self(), -1, 1.0f, true, true);
}

// Asks for this buff's removal from each fighter listed as an ally of the carrier, not just from
// the one who cast.
void SpendOnSide(const BuffObjRef& buff, ChaState* carrier) {
    for (ChaState* ally : SceneVariants::GetAllys(carrier->GetGameObject().Name())) Buff::RemoveBuff(buff, ally);
}

// A cast handler may swap the timeline the cast runs.
using CastTagHandlers = TagHandlers<const BuffObjRef&, const SkillObjRef&, TimelineObjRef&, ChaState*>;

const CastTagHandlers& CastHandlers() {
    static const CastTagHandlers handlers{
        {"double", [](const BuffObjRef& buff, const SkillObjRef& skill, TimelineObjRef& result, ChaState* carrier) {
             CastTwice(buff, skill, result, carrier);
         }},
        {"VoidSkill", [](const BuffObjRef& buff, const SkillObjRef& skill, TimelineObjRef& result, ChaState*) {
             // Swaps in the "Null" timeline but keeps the cast skill as its parameter. Tags later
             // in the row then work on this timeline.
             result = std::make_shared<TimelineObj>(DesignRows::Timeline("Null"), buff->carrier, Engine::Any(skill));
         }},
        {"瞄准", [](const BuffObjRef& buff, const SkillObjRef&, TimelineObjRef&, ChaState* carrier) { SpendOnSide(buff, carrier); }},
        {"CastRemove", [](const BuffObjRef& buff, const SkillObjRef&, TimelineObjRef&, ChaState* carrier) {
             SpendOnSide(buff, carrier);
         }},
    };
    return handlers;
}

} // namespace

std::vector<std::string> BuffSupport::CastTags() { return CastHandlers().Tags(); }

TimelineObjRef Buff::OnBuffCast(const BuffObjRef& buff, const SkillObjRef& skill, const TimelineObjRef& timeline) {
    TimelineObjRef result = timeline;
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return result;
    // The list is copied because handlers can remove buffs during the loop, and the loop should
    // not lean on the buff's own data meanwhile.
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) CastHandlers().Run(tag, buff, skill, result, carrier);
    return result;
}

TimelineObjRef Buff::MergetSkill(const BuffObjRef& buff, const SkillObjRef& skill, const TimelineObjRef& timeline) {
    // Read before the skill is checked, so the row needs this parameter even for a cast without a
    // skill.
    const std::string& merged = ParamAt<std::string>(buff->model.onCastParams, 0);
    if (!skill) return timeline;
    // A missing row is logged and the cast goes on as it was, instead of the lookup below failing
    // in the middle of a cast.
    if (!DesignRows::HasSkill(merged)) {
        Engine::Log::Warning("buff " + buff->model.id + " merges the skill \"" + merged + "\", which has no row");
        return timeline;
    }
    const SkillObj second(DesignRows::Skill(merged), 1);
    // The merged timeline still carries the skill that was cast, not the second one, as its
    // parameter.
    return std::make_shared<TimelineObj>(SceneVariants::MergetSkill(*skill, second), buff->caster, Engine::Any(skill));
}

TimelineObjRef Buff::ReplaceSkill(const BuffObjRef& buff, const SkillObjRef& skill, const TimelineObjRef& timeline) {
    const Params& params = buff->model.onCastParams;
    if (!skill || skill->model.id != ParamAt<std::string>(params, 0)) return timeline;
    const SkillModel& replacement = DesignRows::Skill(ParamAt<std::string>(params, 1));
    // The effect alone is exchanged: the timeline's parameter remains the original skill, so code
    // reading it sees the id that was cast.
    return std::make_shared<TimelineObj>(replacement.effect, buff->caster, Engine::Any(skill));
}

TimelineObjRef Buff::RecordUseCard(const BuffObjRef& buff, const SkillObjRef& skill, const TimelineObjRef& timeline) {
    auto& entry = buff->buffParam["UsedCard"];
    // Indexing creates the entry on first use, and it is turned into an empty list here. An entry
    // that already holds some other type is not overwritten but throws below.
    if (entry.IsNull()) entry = std::vector<std::string>();
    auto* used = entry.TryGet<std::vector<std::string>>();
    if (!used) throw ParamError("buff parameter \"UsedCard\" is not a list of card ids");
    // A cast without a skill is recorded as an empty id and still counts toward the period.
    used->push_back(skill ? skill->model.id : std::string());
    const Params& params = buff->model.onCastParams;
    // Without a period the hook just records; this test has to follow the push so the cast is kept
    // either way.
    if (ParamCount(params) == 0) return timeline;
    // With a period of 3 the heal of 30 comes at the 3rd, 6th and 9th recorded cast, since the
    // list is not cleared after a heal.
    const int period = ParamAt<int>(params, 0);
    // A period below 1 has no multiples: the record is kept and nothing heals.
    if (period >= 1 && used->size() % static_cast<std::size_t>(period) == 0)
        QueueHeal(buff->carrier, buff->carrier, 30, DamageInfoTag::directHeal);
    return timeline;
}

} // namespace DesignerScripts
