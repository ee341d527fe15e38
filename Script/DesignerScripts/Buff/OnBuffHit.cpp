/*
 * Lets the buffs of an attacker change a hit and trigger what follows from it. OnBuffHit puts the
 * buff, the damage record and both fighters into one pass and runs each tag of the row through a
 * static table. Some handlers alter the record directly, so later tags build on the result; others
 * queue heals, give buffs or start a follow-up skill. Limits on how often an effect may happen are
 * kept in the buff's own parameters and so last from one hit to the next.
 */
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/Data/SkillAsset.h"
#include "Script/UI/Battle/QTEPanel.h"

namespace DesignerScripts {

using namespace Battle;
using namespace BuffSupport;

namespace {

// One hit pass: the attacker's buff, the record and the two fighters it concerns.
struct Hit {
    const BuffObjRef& buff;
    DamageInfoRef& info;
    ChaState* carrier;
    // This can be null. Handlers test it themselves or, as with ShieldBreakFollowUp, rely on their
    // table entry to have done so.
    ChaState* target;

    const Params& params() const { return buff->model.onHitParams; }
    bool heal() const { return info->isHeal(); }
    std::string carrierName() const { return carrier->GetGameObject().Name(); }
};

// The result refers to the value inside the buff's parameter map, so writing to it is what carries
// the count to the next hit. A missing or non-integer "Count" throws.
int& Counter(const BuffObjRef& buff) {
    auto it = buff->buffParam.find("Count");
    if (it == buff->buffParam.end()) throw ParamError("buff parameter \"Count\" is missing");
    int* count = it->second.TryGet<int>();
    if (!count) throw ParamError("buff parameter \"Count\" is not an integer");
    return *count;
}

void LowHealthFinisher(const Hit& h) {
    int& count = Counter(h.buff);
    if (count > 0 || !h.target) return;
    // The count is set before the health test, so the first hit on a target settles it, whether
    // the bonus applies or not.
    count = 1;
    const float ratio = RequiredParam<float>(h.buff->buffParam, "HpRatio");
    // With a ratio of 0.3 and a full hp of 100, the bonus needs a target at 30 hp or less.
    if (ratio * static_cast<float>(h.target->property().hp) < static_cast<float>(h.target->resource->hp)) return;
    const std::string& id = RequiredParam<std::string>(h.buff->buffParam, "Skill");
    const SkillObjRef skill = h.carrier->GetSkillById(id);
    if (!skill) throw ParamError("the carrier has not learned \"" + id + "\"");
    h.info->damage.Add(skill->GetDamage(1));
}

void ShieldBreakFollowUp(const Hit& h) {
    const std::vector<BuffObjRef> shields = h.target->GetBuffById("护盾");
    // The hit is measured against the first shield only, and equal counts as broken: 5 damage
    // breaks 5 stacks.
    if (shields.empty() || h.info->damage.Overall(false) < shields.front()->stack) return;
    const ParamMap& values = h.buff->buffParam;
    const std::string& skilling = RequiredParam<std::string>(values, "Skilling");
    const std::string& skill = RequiredParam<std::string>(values, "Skill");
    const int level = RequiredParam<int>(values, "SkillLevel");
    if (h.carrier->Is主角())
        QTEPanel::Show(h.carrier, skilling, skill, level);
    else
        h.carrier->AppendSkill(skilling, skill, level);
}

void PowerOnHit(const Hit& h) {
    int& count = Counter(h.buff);
    // The power is given once per count: each ally gets 2, then the 1 written below blocks further
    // hits for as long as it stays.
    if (count != 0) return;
    for (ChaState* ally : SceneVariants::GetAllys(h.carrierName())) ally->ModResource(ChaResource(0, 2, 0));
    count = 1;
}

void StanceBonus(const Hit& h) {
    // A buff without a param is a valid case and gives no bonus, as is one holding a null skill. A
    // param of another type means a badly built buff and throws.
    if (h.heal() || h.buff->param.IsNull()) return;
    const SkillObjRef* skill = h.buff->param.TryGet<SkillObjRef>();
    if (!skill) throw ParamError("the buff's param is not a learned skill");
    if (!*skill) return;
    h.info->damage.Add((*skill)->GetDamage(1));
    // Parry hands this buff to every ally, so the first of them to hit spends one stack for the
    // whole side.
    for (ChaState* ally : SceneVariants::GetAllys(h.carrierName())) Buff::RemoveBuff(h.buff, ally);
}

const TagHandlers<const Hit&>& HitHandlers() {
    static const TagHandlers<const Hit&> handlers{
        {"RandomEffect", [](const Hit& h) {
             if (h.heal()) return;
             if (ChaState* ally = SceneVariants::GetRandomAlly(h.carrierName())) Buff::PlaySightEffect(h.buff, ally, 0.0f, h.params());
         }},
        {"+Damage", [](const Hit& h) { Buff::On伤害改变(h.buff, h.info, h.params()); }},
        {"+HealDamage", [](const Hit& h) { Buff::On吸血(h.carrier, h.info, h.params()); }},
        {"AddBuffToTarget", [](const Hit& h) {
             // The carrier's target is left out when it is the buff's own caster, so casters do
             // not receive their own buff this way.
             if (h.target && h.target->Self() != h.buff->caster) Buff::AddBuffToTarget(h.buff->caster, h.target->Self(), h.params());
         }},
        // Hit-stop lives on the defender's side.
        {"顿帧", [](const Hit&) {}},
        {"+Duration", [](const Hit& h) { h.buff->duration += 3.0f; }},
        {"泣血Buff", [](const Hit& h) {
             if (h.target && h.target->GetGameObject().Name().find("body") != std::string::npos)
                 Buff::On伤害改变(h.buff, h.info, h.params());
         }},
        {"弱点一击", [](const Hit& h) {
             if (h.target) Give(h.target, BuffRow("护盾"), h.buff->caster, h.target->Self(), -1, 1.0f, false, false);
         }},
        {"-Power", [](const Hit& h) {
             if (h.target) h.target->ModResource(ChaResource(0, -1, 0));
         }},
        {"SubBuff", [](const Hit& h) { Give(h.carrier, h.buff->model, h.buff->caster, h.buff->carrier, -1, 1.0f, false, true); }},
        {"+HandDamage", [](const Hit& h) {
             // The factor grows with the stacks and replaces the full damage: a parameter of 0.5
             // gives half at 1 stack, the same at 2 and one and a half times at 3.
             h.info->damage = h.info->damage * (ParamAt<float>(h.params(), 0) * static_cast<float>(h.buff->stack));
         }},
        {"ScaleDamage", [](const Hit& h) {
             h.info->damage = h.info->damage * RequiredParam<int>(h.buff->buffParam, "ScaleDamage");
         }},
        {"HpExtraDamage", [](const Hit& h) { LowHealthFinisher(h); }},
        {"SkillDamageScale", [](const Hit& h) {
             if (h.info->HasTag(DamageInfoTag::实招)) Buff::On伤害改变(h.buff, h.info, h.params());
         }},
        {"破盾", [](const Hit& h) {
             // The null test here also covers the helper, which uses the target without checking.
             // A target in 招架 is spared the follow-up.
             if (h.target && !h.target->HasBuff("招架") && h.buff->buffParam.count("Skill")) ShieldBreakFollowUp(h);
         }},
        {"击中增加能量", [](const Hit& h) { PowerOnHit(h); }},
        {"伤害+", [](const Hit& h) { StanceBonus(h); }},
        {"随机恢复", [](const Hit& h) {
             if (h.heal()) return;
             if (ChaState* ally = SceneVariants::GetRandomAlly(h.carrierName()))
                 QueueHeal(h.buff->caster, ally->Self(), 2, DamageInfoTag::directHeal);
         }},
        {"躯体直接伤害", [](const Hit& h) {
             if (!h.heal() && h.target && h.target->Is身躯()) h.info->damage.physics += 2;
         }},
    };
    return handlers;
}

} // namespace

void Buff::OnBuffHit(const BuffObjRef& buff, DamageInfoRef& damageInfo, ChaState* target) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    const Hit pass{buff, damageInfo, carrier, target};
    // A copy is walked because handlers may give or drop buffs during the loop.
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) HitHandlers().Run(tag, pass);
}

std::vector<std::string> BuffSupport::HitTags() { return HitHandlers().Tags(); }

void Buff::On吸血(ChaState* carrierState, DamageInfoRef& damageInfo, const Params& args) {
    if (!carrierState || ParamCount(args) == 0 || !damageInfo->HasTag(DamageInfoTag::directDamage)) return;
    // The heal is sent as negative damage: 10 damage with a share of 0.5 becomes -5 on the
    // carrier. It bears the directHeal tag and not directDamage, so this same check stops it from
    // causing another heal.
    const Damage heal = damageInfo->damage * -ParamAt<float>(args, 0);
    QueueDamage(carrierState->Self(), carrierState->Self(), heal, {DamageInfoTag::directHeal});
}

void Buff::AddBuffToTarget(const ObjectRef& caster, const ObjectRef& target, const Params& args) {
    if (ParamCount(args) == 0) return;
    const std::string id = TextAt(args, 0);
    if (id.empty()) return;
    ChaState* fighter = FighterOf(target);
    if (!fighter) return;
    // Only the row id is required. The stack defaults to 1, the duration to 1.0, and the last two
    // flags to true and false.
    Give(fighter, BuffRow(id), caster, target, ParamOr<int>(args, 1, 1), ParamOr<float>(args, 2, 1.0f),
         ParamOr<bool>(args, 3, true), ParamOr<bool>(args, 4, false));
}

} // namespace DesignerScripts
