/*
 * Lets the buffs of a fighter who is being hit change the damage record and answer the blow.
 * OnBeHurt bundles buff, record, carrier and attacker into one pass and hands it to a handler for
 * each tag of the row. The handlers share that record, so a later tag sees the damage, critical
 * rate and buff requests as earlier ones left them, and the order of tags in a row matters.
 * Counter damage and damage passed to a body are queued as separate hits. The helpers at the end,
 * for changing damage, dropping a stack and showing an effect, are members of Buff that hooks for
 * other events use as well.
 */
#include <algorithm>
#include <cmath>
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Battle/Core/Timers.h"
#include "Script/Battle/Managers/TimelineManager.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/HurtFlash.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/Core/GameState.h"
#include "Script/Core/Utility.h"
#include "Script/Data/MonsterAsset.h"
#include "Script/Data/SkillAsset.h"
#include "Script/UI/Hud/ActionBar.h"
#include "Script/UI/Hud/Hud.h"
#include "Script/UI/Battle/QTEPanel.h"

namespace DesignerScripts {

using namespace Battle;
using namespace BuffSupport;

namespace {

// One be-hurt pass: the buff, the record and the two fighters it concerns.
struct BeHurt {
    // The references point at the arguments of OnBeHurt, so a pass must not be kept beyond that
    // call. The timer callback in Parry holds its own Ref to the attacker instead.
    const BuffObjRef& buff;
    DamageInfoRef& info;
    ChaState* carrier;
    ChaState* attacker;  // none when the attacking object is gone

    const Params& params() const { return buff->model.onBeHurtParams; }
    bool heal() const { return info->isHeal(); }
    bool hurts() const { return info->requireDoHurt(); }
    ObjectRef carrierObj() const { return carrier->Self(); }
};

void EffectBranch(const BeHurt& h) {
    // The effect needs a hit that really hurts and a carrier still allowed to use skills, a flag
    // that "ChaControlState" clears and sets in the occur and removal tables.
    if (!h.carrier->timelineControlState.canUseSkill || !h.hurts()) return;
    Engine::GameObject* effect = Buff::CreateSightEffect(h.buff, h.carrier, h.info->degree, h.params());
    if (!effect || !HasBuffTag(h.buff->model, "自动格挡")) return;
    Engine::Ref<UnitBindManager> points = effect->GetComponent<UnitBindManager>();
    UnitBindPoint* point = points ? points->GetBindPointByKey("HurtBlock") : nullptr;
    if (!point) return;
    SceneVariants::CreateSightEffect("Effect/防御-效果1", point->GetTransform().Position(), 0.0f, "", false);
    BattleAudio::PlayEffect("技能/格挡2");
}

void DropCarrierDebuffs(const BeHurt& h) {
    const ObjectRef self = h.carrierObj();
    auto& requests = h.info->addBuffs;
    // Only requests already on the record and aimed at the carrier are dropped. Debuffs for other
    // targets stay, and so do any that a later tag adds.
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                                  [&self](const AddBuffInfo& request) {
                                      return request.target == self && request.buffModel.HasTag("Debuff");
                                  }),
                   requests.end());
}

// Answers a parried blow: cuts the damage, breaks off the attacker's timelines, sends the attacker
// back and rewards the carrier's side. Without a living attacker object nothing happens, and the
// damage stays as it is.
void Parry(const BeHurt& h) {
    ChaState* attacker = FighterOf(h.info->attacker);
    if (!attacker) return;
    const std::vector<BuffObjRef> breakers = attacker->GetBuffById("招架破坏");
    if (!breakers.empty()) {
        // An attacker with the breaker buff keeps part of the damage: a parameter of 0.5 lets half
        // through. Otherwise the damage becomes zero and the carrier's reward travels with the
        // record instead of through Give.
        h.info->damage = h.info->damage * ParamAt<float>(breakers.front()->model.onOccurParams, 0);
        BattleAudio::PlayEffect("技能/格挡1");
    } else {
        h.info->damage = h.info->damage * 0;
        BattleAudio::PlayEffect("技能/格挡3");
        h.info->AddBuffToCha(AddBuffInfo(BuffRow("出手时间0"), h.buff->caster, h.buff->carrier, 1, 2.0f, true, false));
    }
    SceneVariants::RemoveTimelines(attacker->Self());
    Engine::Ref<ChaState> returning(attacker);
    Timers::After(attacker, 0.5f, false, [returning] {
        // Half a second passes before this runs, and the attacker may be gone by then.
        if (!returning) return;
        returning->ControlStateOrigin();
        returning->MoveToOrigin();
    });
    h.carrier->PlaySightEffect("HurtBlock", "Effect/防御-效果1", "", false);
    if (HasBuffTag(h.buff->model, "反伤")) {
        // The reflected damage comes from the carrier's learned skill with the same id as the
        // buff. If it has not been learned, nothing is reflected.
        if (const SkillObjRef reflect = h.carrier->GetSkillById(h.buff->model.id))
            QueueDamage(h.carrierObj(), attacker->Self(), Damage(reflect->GetDamage(1)), {DamageInfoTag::periodDamage});
    }
    const std::vector<ChaState*> allies = SceneVariants::GetAllys(h.carrier->GetGameObject().Name());
    if (HasBuffTag(h.buff->model, "识破")) {
        for (ChaState* ally : allies) {
            Give(ally, BuffRow("出手时间0"), h.buff->caster, ally->Self(), 1, 1.0f, true, true);
            Give(ally, BuffRow("消耗-"), h.buff->caster, ally->Self(), 1, 1.0f, true, true);
        }
    }
    if (HasBuffTag(h.buff->model, "招架")) {
        const SkillObjRef parrySkill = h.carrier->GetSkillById("招架");
        // StanceBonus, the hit handler for the tag "伤害+", expects a SkillObjRef in the buff's
        // param and throws on any other type. It skips a null param, so the empty Any means a buff
        // without bonus damage.
        Engine::Any param = parrySkill ? Engine::Any(parrySkill) : Engine::Any();
        for (ChaState* ally : allies) Give(ally, BuffRow("伤害+"), h.buff->caster, ally->Self(), 1, 1.0f, true, true, param);
    }
    for (ChaState* ally : allies) Buff::RemoveBuff(h.buff, ally);
}

void Shield(const BeHurt& h) {
    // The stack count is saved because Give lowers it, while the damage has to be reduced by the
    // shield as it stood. A shield of 5 against 8 leaves 3 damage; against 3 it keeps 2 stacks and
    // the difference falls below zero, hence the Clamp.
    const int before = h.buff->stack;
    const int overall = h.info->damage.Overall(false);
    Give(h.carrier, h.buff->model, h.buff->caster, h.buff->carrier, -overall, h.buff->duration, true, h.buff->permanent);
    h.info->damage = h.info->damage - before;
    h.info->damage.Clamp();
    // Under 森严壁垒 a shield worn down to 1 stack or less gets 2 new ones at once, marked permanent.
    if (h.buff->stack <= 1 && h.carrier->HasBuffStack("森严壁垒"))
        Give(h.carrier, h.buff->model, h.buff->caster, h.buff->carrier, 2, h.buff->duration, true, true);
}

void ShieldBreakByShare(const BeHurt& h) {
    if (!h.attacker) return;
    const std::vector<BuffObjRef> shields = h.carrier->GetBuffById("护盾");
    // The skill is looked up by the name of the buff's row, not by its id.
    const SkillObjRef skill = h.attacker->GetSkillById(h.buff->model.name);
    if (!skill || shields.empty()) return;
    const BuffObjRef& first = shields.front();
    const float share = SkillConfig(skill->model.id).GetExtra(skill->level, 0);
    // The share is a percentage of the first shield's stacks, rounded up: 30 percent of 7 is 2.1
    // and takes 3.
    const int taken = static_cast<int>(std::ceil(share * 0.01f * static_cast<float>(first->stack)));
    Give(h.carrier, first->model, first->caster, first->carrier, -taken, first->duration, true, first->permanent);
}

void HitStop(const BeHurt& h) {
    if (h.heal() || !h.hurts()) return;
    // The damage number itself serves as the count of frames, held between 4 and 18: 1 damage
    // stops for 4 frames, 10 for 10 and 50 for 18.
    const int frames = std::clamp(h.info->damage.Overall(false), 4, 18);
    SceneVariants::HitPause(frames);
    Engine::Ref<HurtFlash> flash = h.carrier->GetComponentInChildren<HurtFlash>();
    if (!flash) return;
    // Frames become seconds here, so 6 frames at a rate of 60 flash for 0.1 seconds.
    flash->OnHit(static_cast<float>(frames) / static_cast<float>(GameUtility::GameState::frameRate));
    if (static_cast<float>(h.carrier->resource->hp) <= 0.3f * static_cast<float>(h.carrier->property().hp))
        flash->Dying();
    else
        flash->StopDying();
}

void DodgeWindow(const BeHurt& h) {
    const std::string& id = h.buff->model.id;
    const float window = SkillConfig(id).GetValue(SkillLevel(*h.carrier, id));
    // Only a hit that lands while the buff is younger than the window is dodged; later the damage
    // stays untouched.
    if (h.buff->timeElapsed > window) return;
    h.info->damage = h.info->damage * 0;
    BattleAudio::PlayEffect("时空转移魔法");
}

void Vulnerable(const BeHurt& h) {
    if (!h.info->HasTag(DamageInfoTag::directDamage)) return;
    // Without a parameter each stack adds 1. With a parameter of 2 and 3 stacks the hit grows by
    // 6.
    const int perStack = ParamCount(h.params()) == 0 ? 1 : ParamAt<int>(h.params(), 0);
    h.info->damage.Add(perStack * h.buff->stack);
    // The stacks are normally all spent on this one hit; with 观世正宗 on the carrier only one goes.
    if (h.carrier->HasBuff("观世正宗"))
        Buff::RemoveBuff(h.buff, h.carrier);
    else
        Give(h.carrier, h.buff->model, h.buff->caster, h.buff->carrier, -h.buff->stack, h.buff->duration, true,
             h.buff->permanent);
}

void ExtraBodyDamage(const BeHurt& h) {
    // Hits on a body are left out, since they have no other part to pass a share to.
    if (h.carrier->Is身躯() || !h.hurts()) return;
    ChaState* body = SceneVariants::GetBody(h.carrier->GetGameObject().Name());
    if (!body) return;
    QueueDamage(h.info->attacker, body->Self(), h.info->damage * 0.3f, {DamageInfoTag::实招, DamageInfoTag::directDamage});
}

void AutoBlock(const BeHurt& h) {
    if (h.heal() || !h.hurts() || h.info->HasTag(DamageInfoTag::无视架势)) return;
    // A limb blocks for as long as it may use skills, while other carriers need the 自动格挡 buff.
    const bool holds = h.carrier->Is肢体() ? h.carrier->timelineControlState.canUseSkill : h.carrier->HasBuff("自动格挡");
    if (!holds) return;
    // A missing config row gives a ratio of 0, which leaves the damage alone. A ratio of 0.4 lets
    // 60 percent through. The critical rate is cleared in either case.
    const float ratio = h.carrier->cfg() ? h.carrier->cfg()->blockDamageRatio : 0.0f;
    if (ratio > 0.0f) h.info->damage = h.info->damage * (1.0f - ratio);
    h.info->criticalRate = 0.0f;
}

void PauseRecovery(const BeHurt& h) {
    const int seconds = h.carrier->cfg() ? h.carrier->cfg()->pauseRecoveryTime : 0;
    Give(h.carrier, BuffRow("暂停自动回复"), h.info->attacker, h.carrierObj(), 1, static_cast<float>(seconds), true, false);
}

void Feint(const BeHurt& h) {
    // A critical chance above zero is required, so a feint tag that runs after AutoBlock on the
    // same record does nothing.
    if (!h.attacker || h.heal() || h.info->criticalRate <= 0.0f) return;
    if (!h.carrier->HasBuff("护盾") && !h.hurts()) return;
    if (!h.buff->caster || !SceneVariants::GetEnemyBody(h.buff->caster->Name())) return;
    const std::string& followUp = RequiredParam<std::string>(h.buff->buffParam, "Skill");
    const SkillObjRef feint = h.attacker->GetSkillById("佯攻");
    if (!feint) return;
    // The follow-up's level is not the feint's own level but the value at position 1 of the feint
    // skill at that level.
    const int level = SkillNumber(feint->model.id, feint->level, 1);
    if (h.attacker->Is主角())
        QTEPanel::Show(h.attacker, "佯攻", followUp, level);
    else
        h.attacker->AppendSkill("佯攻", followUp, level);
}

void SpareAlly(const BeHurt& h) {
    // This applies only to blows from the carrier's own side. With 5 hp against an overall of 8,
    // the physics part is set to 4.
    if (!h.attacker || h.heal() || h.attacker->side != h.carrier->side) return;
    const int hp = h.carrier->resource->hp;
    if (h.info->damage.Overall(false) >= hp) h.info->damage.physics = hp - 1;
}

void GiveOnHurt(const BeHurt& h) {
    const std::string& id = ParamAt<std::string>(h.params(), 0);
    const int stack = ParamAt<int>(h.params(), 1);
    Give(h.carrier, BuffRow(id), h.buff->caster, h.carrierObj(), stack, 1.0f, true, true);
}

void CastAtOnce(const BeHurt& h, Hud* hud) {
    if (h.heal() || !h.info->HasTag(DamageInfoTag::directDamage) || !h.carrier->HasBuff("受击立即出手")) return;
    // The bar is fetched before the run because the erase below needs that same object afterwards.
    const TimelineObjRef bar = SceneVariants::GetCasterTimeline(h.carrierObj(), "技能条");
    if (!SceneVariants::RunCasterTimelineImmediate(h.carrierObj(), "技能条")) return;
    // The bar has fired everything: ending it now lets the effect cast that follows start.
    std::erase(SceneVariants::timelineManager->timelines, bar);
    // The buff is left to run out almost at once, not removed in the middle of its own hook.
    h.buff->duration = 0.02f;
    if (!hud || !hud->hud) return;
    if (Engine::GameObject* widget = hud->GetHud(&h.carrier->GetTransform(), "ActionBar"))
        if (Engine::Ref<ActionBar> bar = widget->GetComponent<ActionBar>()) bar->SetValue(1.0f);
}

void OverkillToBody(const BeHurt& h) {
    const int overall = h.info->damage.Overall(false);
    const int hp = h.carrier->resource->hp;
    if (overall < hp) return;
    // Only what exceeds the hp left goes on: 12 damage against 5 hp queues 7 for the body, while
    // an exact kill queues nothing.
    const int rest = overall - hp;
    if (rest < 1) return;
    ChaState* body = SceneVariants::GetBody(h.carrier->GetGameObject().Name());
    if (body) QueueDamage(h.info->attacker, body->Self(), Damage(rest), {DamageInfoTag::directDamage});
}

// The order of entries here has no effect; the row's tags set the order. With 10 damage and a
// shield of 4, halving before the shield leaves 1, halving after it leaves 3.
const TagHandlers<const BeHurt&, Hud*>& BeHurtHandlers() {
    static const TagHandlers<const BeHurt&, Hud*> handlers{
        {"Effect", [](const BeHurt& h, Hud*) { EffectBranch(h); }},
        {"BlockDebuff", [](const BeHurt& h, Hud*) { DropCarrierDebuffs(h); }},
        {"Block", [](const BeHurt& h, Hud*) {
             if (!h.heal() && !h.info->HasTag(DamageInfoTag::无视格挡) && h.info->HasTag(DamageInfoTag::实招)) Parry(h);
         }},
        {"+Def", [](const BeHurt& h, Hud*) {
             if (!h.heal()) Shield(h);
         }},
        {"-Def", [](const BeHurt& h, Hud*) { ShieldBreakByShare(h); }},
        {"-Damage", [](const BeHurt& h, Hud*) { Buff::On伤害改变(h.buff, h.info, h.params()); }},
        {"-DefDamage", [](const BeHurt& h, Hud*) {
             if (h.carrier->HasBuff("护盾")) Buff::On伤害改变(h.buff, h.info, h.params());
         }},
        {"顿帧", [](const BeHurt& h, Hud*) { HitStop(h); }},
        {"闪避", [](const BeHurt& h, Hud*) { DodgeWindow(h); }},
        {"SubBuff", [](const BeHurt& h, Hud*) {
             Give(h.carrier, h.buff->model, h.buff->caster, h.buff->carrier, -1, 1.0f, false, true);
         }},
        {"+HurtDamage", [](const BeHurt& h, Hud*) { Vulnerable(h); }},
        {"额外躯体伤害", [](const BeHurt& h, Hud*) { ExtraBodyDamage(h); }},
        {"自动格挡", [](const BeHurt& h, Hud*) { AutoBlock(h); }},
        {"自动回复", [](const BeHurt& h, Hud*) {
             if (!h.heal()) PauseRecovery(h);
         }},
        {"承受伤害减半", [](const BeHurt& h, Hud*) {
             if (!h.heal()) h.info->damage = h.info->damage * 0.5f;
         }},
        {"佯攻", [](const BeHurt& h, Hud*) { Feint(h); }},
        {"ScaleDamage", [](const BeHurt& h, Hud*) { SpareAlly(h); }},
        {"见越入道", [](const BeHurt& h, Hud*) {
             if (!h.heal()) GiveOnHurt(h);
         }},
        {"SkillActionHud", [](const BeHurt& h, Hud* hud) { CastAtOnce(h, hud); }},
        {"百鬼夜行", [](const BeHurt& h, Hud*) { OverkillToBody(h); }},
    };
    return handlers;
}

} // namespace

void Buff::OnBeHurt(const BuffObjRef& buff, DamageInfoRef& damageInfo, ChaState* attacker) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    // Immunity only brings up the text here. The tags below still run for an immune carrier.
    if (carrier->immuneTime() > 0.0f && !damageInfo->isHeal())
        SceneVariants::PopUpStringOnCharacter(carrier->Self(), "无敌", glm::vec3(0.0f), 30, 10.0f, 1.0f);
    Engine::Ref<Hud> hud = carrier->GetComponent<Hud>();
    const BeHurt pass{buff, damageInfo, carrier, attacker};
    // The row's tags are shared; a copy keeps the walk steady while requests change buffs.
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) BeHurtHandlers().Run(tag, pass, hud.Get());
    // The record is asked after the tags have run, since they may have changed it.
    if (damageInfo->requireDoHurt() && hud) hud->DoShake(0.5f, glm::vec3(0.0f), 5);
}

std::vector<std::string> BuffSupport::BeHurtTags() { return BeHurtHandlers().Tags(); }

void Buff::On伤害改变(const BuffObjRef& buff, DamageInfoRef& damageInfo, const Params& args) {
    if (ParamCount(args) == 0) return;
    // The flat part is added before scaling: with parameters 2 and 0.5, 3 stacks turn 10 damage
    // into (10 + 6) * 0.5 = 8. A missing factor counts as 1.
    damageInfo->damage.Add(ParamAt<int>(args, 0) * buff->stack);
    damageInfo->damage = damageInfo->damage * ParamOr<float>(args, 1, 1.0f);
}

void Buff::RemoveBuff(const BuffObjRef& buff, ChaState* cs, const Params&) {
    if (!cs || !buff->carrier) return;
    // One call takes a single stack, not the whole buff, and keeps the duration and permanence the
    // buff has now.
    Give(cs, buff->model, buff->caster, buff->carrier, -1, buff->duration, true, buff->permanent);
}

Engine::GameObject* Buff::CreateSightEffect(const BuffObjRef&, ChaState* cs, float degree, const Params& args) {
    // Parameters in order: a tag the fighter must have, the bind point's key, the effect resource,
    // then an optional text and flag for the effect call. An empty tag accepts every fighter.
    if (!cs || ParamCount(args) < 3) return nullptr;
    UnitBindPoint* point = cs->bindPoints ? cs->bindPoints->GetBindPointByKey(ParamAt<std::string>(args, 1)) : nullptr;
    // A look without that point shows no effect rather than failing the whole hook.
    if (!point) return nullptr;
    const std::string filter = TextAt(args, 0);
    const std::string resource = TextAt(args, 2);
    if ((!filter.empty() && !cs->HasTag(filter)) || resource.empty()) return nullptr;
    // The point is turned about the fighter's position by degree, and the same degree is added to
    // its own z angle, so place and direction of the effect agree.
    const glm::vec3 position =
        GameUtility::Utility::RotatePoint(point->GetTransform().Position(), cs->GetTransform().Position(), degree);
    const float angle = point->GetTransform().LocalEulerAngles().z + degree;
    return SceneVariants::CreateSightEffect(resource, position, angle, TextAt(args, 3), ParamOr<bool>(args, 4, false));
}

} // namespace DesignerScripts
