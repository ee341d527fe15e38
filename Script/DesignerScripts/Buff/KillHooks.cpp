/*
 * Reacts when the carrier of a buff kills something or dies. Both hooks find the carrier, leave if
 * it is gone, copy the tags of the buff's row and run each one through a static handler table. The
 * handlers queue heals, ask for stacks to be added or taken, or start a follow-up skill. KillTags
 * and DeathTags report the names the two tables know.
 */
#include <cmath>
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/UI/Battle/QTEPanel.h"

namespace DesignerScripts {

using namespace Battle;
using namespace BuffSupport;

namespace {

// A buff without "Skill" is passed over quietly. Once that key is there, "Skilling" and
// "SkillLevel" are read as required values too.
void FollowUpOnKill(const BuffObjRef& buff, ChaState* carrier) {
    const ParamMap& values = buff->buffParam;
    if (!values.count("Skill")) return;
    const std::string& skilling = RequiredParam<std::string>(values, "Skilling");
    const std::string& skill = RequiredParam<std::string>(values, "Skill");
    const int level = RequiredParam<int>(values, "SkillLevel");
    DesignRows::Skill(skill);
    if (carrier->Is主角())
        QTEPanel::Show(carrier, skilling, skill, level);
    else
        carrier->AppendSkill(skilling, skill, level);
}

using CarrierTags = TagHandlers<const BuffObjRef&, ChaState*>;

const CarrierTags& KillHandlers() {
    static const CarrierTags handlers{
        {"AppendSkill", [](const BuffObjRef& buff, ChaState* carrier) { FollowUpOnKill(buff, carrier); }},
        {"KillAddHp", [](const BuffObjRef& buff, ChaState* carrier) {
             QueueHeal(buff->caster, carrier->Self(), ParamAt<int>(buff->model.onKillParams, 0), DamageInfoTag::directHeal);
         }},
    };
    return handlers;
}

const CarrierTags& DeathHandlers() {
    static const CarrierTags handlers{
        {"DeadRemove", [](const BuffObjRef& buff, ChaState* carrier) {
             // The request is minus the current stack count, so a buff with 3 stacks asks for -3.
             Give(carrier, buff->model, buff->caster, buff->carrier, -buff->stack, buff->duration, true, buff->permanent);
         }},
        {"+OtherHandDamage", [](const BuffObjRef& buff, ChaState* carrier) {
             if (ChaState* hand = SceneVariants::GetAnotherHand(carrier->GetGameObject().Name()))
                 Give(hand, BuffRow(ParamAt<std::string>(buff->model.onBeKilledParams, 0)), buff->caster, hand->Self(), 1,
                      1.0f, true, true);
         }},
        {"+BodyHeal", [](const BuffObjRef& buff, ChaState* carrier) {
             ChaState* body = SceneVariants::GetBody(carrier->GetGameObject().Name());
             if (!body) return;
             // The heal is a share of property().hp, not of the hp left at death. nearbyint
             // follows the current rounding mode, by default halves to even: 0.25 of 10 is 2.5 and
             // heals 2, while 0.25 of 14 is 3.5 and heals 4.
             const float product = ParamAt<float>(buff->model.onBeKilledParams, 0) * static_cast<float>(carrier->property().hp);
             QueueHeal(carrier->Self(), body->Self(), static_cast<int>(std::nearbyint(static_cast<double>(product))),
                       DamageInfoTag::directHeal);
         }},
        {"SkillActionHud", [](const BuffObjRef& buff, ChaState* carrier) {
             Buff::RemoveHud(buff, carrier, buff->model.onBeKilledParams);
         }},
        {"复活", [](const BuffObjRef& buff, ChaState* carrier) { Buff::RemoveBuff(buff, carrier); }},
    };
    return handlers;
}

} // namespace

void Buff::OnKill(const BuffObjRef& buff, DamageInfoRef&, ChaState*) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) KillHandlers().Run(tag, buff, carrier);
}

void Buff::OnDead(const BuffObjRef& buff, DamageInfoRef&, ChaState*) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    // One stack is requested off before the tags run, whatever they are, so "DeadRemove" works
    // from the count after this step and "复活" asks for a further stack.
    RemoveBuff(buff, carrier);
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) DeathHandlers().Run(tag, buff, carrier);
}

std::vector<std::string> BuffSupport::KillTags() { return KillHandlers().Tags(); }
std::vector<std::string> BuffSupport::DeathTags() { return DeathHandlers().Tags(); }

} // namespace DesignerScripts
