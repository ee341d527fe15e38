#include <cmath>
#include "Battle/Core/DesignRows.h"
#include "Battle/SceneVariants.h"
#include "DesignerScripts/Buff.h"
#include "DesignerScripts/Buff/BuffSupport.h"
#include "UI/QTEPanel.h"

namespace DesignerScripts {

using namespace Battle;
using namespace BuffSupport;

namespace {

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

void RunDeathTag(const std::string& tag, const BuffObjRef& buff, ChaState* carrier) {
    const Params& params = buff->model.onBeKilledParams;
    const std::string name = carrier->GetGameObject().Name();
    if (tag == "DeadRemove") {
        Give(carrier, buff->model, buff->caster, buff->carrier, -buff->stack, buff->duration, true, buff->permanent);
    } else if (tag == "+OtherHandDamage") {
        if (ChaState* hand = SceneVariants::GetAnotherHand(name))
            Give(hand, BuffRow(ParamAt<std::string>(params, 0)), buff->caster, hand->Self(), 1, 1.0f, true, true);
    } else if (tag == "+BodyHeal") {
        ChaState* body = SceneVariants::GetBody(name);
        if (!body) return;
        const float product = ParamAt<float>(params, 0) * static_cast<float>(carrier->property().hp);
        QueueHeal(carrier->Self(), body->Self(), static_cast<int>(std::nearbyint(static_cast<double>(product))),
                  DamageInfoTag::directHeal);
    } else if (tag == "SkillActionHud") {
        Buff::RemoveHud(buff, carrier, params);
    } else if (tag == "复活") {
        Buff::RemoveBuff(buff, carrier);
    }
}

} // namespace

void Buff::OnKill(const BuffObjRef& buff, DamageInfoRef&, ChaState*) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) {
        if (tag == "AppendSkill")
            FollowUpOnKill(buff, carrier);
        else if (tag == "KillAddHp")
            QueueHeal(buff->caster, carrier->Self(), ParamAt<int>(buff->model.onKillParams, 0), DamageInfoTag::directHeal);
    }
}

void Buff::OnDead(const BuffObjRef& buff, DamageInfoRef&, ChaState*) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    RemoveBuff(buff, carrier);
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) RunDeathTag(tag, buff, carrier);
}

} // namespace DesignerScripts
