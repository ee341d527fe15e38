/*
 * Runs what buffs do at each tick and when they start or end. OnTickBuff and AddPower resolve the
 * buff's carrier, walk the tags of its model and run each through a table of handlers, which queue
 * damage or healing, give or remove buffs, or change power. The attack pair works through the
 * buff's own parameters: AddAttack saves the old properties under "OriginProp" before scaling
 * them, and RestoreAttack reads them back from there. The power pair changes how often the
 * carrier's "AddPower" buff ticks.
 */
#include <cmath>
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/Core/Utility.h"
#include "Script/Data/MonsterAsset.h"
#include "Script/UI/Hud/ActionBar.h"
#include "Script/UI/Hud/Hud.h"

namespace DesignerScripts {

using namespace Battle;
using namespace BuffSupport;

namespace {

// The buff's model id doubles as the skill id, and the level is the carrier's, not the caster's.
int OwnSkillNumber(const BuffObjRef& buff, const ChaState& carrier, int index) {
    const std::string& id = buff->model.id;
    return SkillNumber(id, SkillLevel(carrier, id), index);
}

// Hurts only at or below a share of property().hp. With HpRatio 0.5 and 1000 there, 501 current hp
// returns early while exactly 500 is hurt. Both parameters are read as required ones, "Skill" only
// once the threshold is met.
void LowHealthHurt(const BuffObjRef& buff, ChaState* carrier) {
    const float ratio = RequiredParam<float>(buff->buffParam, "HpRatio");
    if (ratio * static_cast<float>(carrier->property().hp) < static_cast<float>(carrier->resource->hp)) return;
    const std::string& skill = RequiredParam<std::string>(buff->buffParam, "Skill");
    const int amount = SkillNumber(skill, SkillLevel(*carrier, skill), 1);
    QueueDamage(buff->caster, carrier->Self(), Damage(amount), {DamageInfoTag::periodDamage});
}

void AutoRecovery(const BuffObjRef& buff, ChaState* carrier) {
    // A carrier without a cfg counts as 0 recovery and so leaves through the amount < 1 test
    // below.
    const int amount = carrier->cfg() ? carrier->cfg()->autoRecovery : 0;
    if (carrier->dead || carrier->HasBuff("暂停自动回复") || amount < 1) return;
    QueueHeal(buff->caster, carrier->Self(), amount, DamageInfoTag::periodHeal);
}

void FinishAimedShot(const BuffObjRef& buff, ChaState* carrier) {
    const std::string* skill = MapValue<std::string>(buff->buffParam, "skill");
    if (!skill || *skill != "燕返" || !carrier->HasBuff("瞄准")) return;
    // The buff is left a last 0.02 of duration instead of being removed here, while the timeline
    // below is moved to its end.
    buff->duration = 0.02f;
    if (const TimelineObjRef bar = SceneVariants::GetCasterTimeline(carrier->Self(), "技能条"))
        bar->timeElapsed = bar->model.duration;
    // The HUD is optional: by now the buff and the timeline are already changed, so a carrier
    // without one only misses the filled bar.
    Engine::Ref<Hud> hud = carrier->GetComponent<Hud>();
    if (!hud || !hud->hud) return;
    if (Engine::GameObject* widget = hud->GetHud(&carrier->GetTransform(), "ActionBar"))
        if (Engine::Ref<ActionBar> bar = widget->GetComponent<ActionBar>()) bar->SetValue(1.0f);
}

using CarrierTags = TagHandlers<const BuffObjRef&, ChaState*>;

const CarrierTags& TickHandlers() {
    static const CarrierTags handlers{
        {"+SkillHeal", [](const BuffObjRef& buff, ChaState* carrier) {
             QueueHeal(buff->caster, carrier->Self(), OwnSkillNumber(buff, *carrier, 0), DamageInfoTag::periodHeal);
         }},
        {"-Heal", [](const BuffObjRef& buff, ChaState* carrier) {
             // The amount is dealt as damage and grows with the stacks: 3 stacks with a first
             // parameter of 5 queue 15. The empty check has to precede ParamAt, which reads entry
             // 0.
             const Params& params = buff->model.onTickParams;
             if (ParamCount(params) == 0) return;
             const int amount = buff->stack * ParamAt<int>(params, 0);
             QueueDamage(buff->caster, carrier->Self(), Damage(amount), {DamageInfoTag::periodDamage});
         }},
        {"TickRemove", [](const BuffObjRef& buff, ChaState* carrier) { Buff::RemoveBuff(buff, carrier); }},
        {"HpExtraHurt", [](const BuffObjRef& buff, ChaState* carrier) { LowHealthHurt(buff, carrier); }},
        {"+TickDef", [](const BuffObjRef& buff, ChaState* carrier) {
             Give(carrier, BuffRow("护盾"), buff->caster, carrier->Self(), OwnSkillNumber(buff, *carrier, 0), 1.0f, true, true);
         }},
        {"自动回复", [](const BuffObjRef& buff, ChaState* carrier) { AutoRecovery(buff, carrier); }},
        {"SkillActionHud", [](const BuffObjRef& buff, ChaState* carrier) { FinishAimedShot(buff, carrier); }},
        {"套装", [](const BuffObjRef& buff, ChaState* carrier) {
             const BuffModel& model = buff->model;
             // Nothing happens below the full stack count, and a full buff still needs the second
             // tag "TickClearDebuff" in its model.
             if (buff->stack >= model.maxStack && HasBuffTag(model, "TickClearDebuff")) Buff::ClearRandomDebuff(buff, carrier);
         }},
    };
    return handlers;
}

// Power grows one a tick up to 10.
const CarrierTags& PowerHandlers() {
    static const CarrierTags handlers{
        {"+Power", [](const BuffObjRef&, ChaState* carrier) {
             if (carrier->resource->power <= 9) carrier->ModResource(ChaResource(0, 1, 0));
         }},
    };
    return handlers;
}

} // namespace

void Buff::AddPower(const BuffObjRef& buff) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    for (const std::string& tag : TagsOf(buff->model)) PowerHandlers().Run(tag, buff, carrier);
}

// The size follows the caster's attack at the moment of the tick: 100 attack with 3 stacks gives
// 15. In the default rounding mode nearbyint sends halves to the even number, so 2.5 becomes 2 and
// 3.5 becomes 4.
void Buff::On流血Tick(const BuffObjRef& buff) {
    ChaState* caster = FighterOf(buff->caster);
    if (!caster) throw ParamError("the bleed's caster is no fighter");
    const float product = static_cast<float>(caster->property().attack) * static_cast<float>(buff->stack) * 0.05f;
    const int amount = static_cast<int>(std::nearbyint(static_cast<double>(product)));
    QueueDamage(buff->carrier, buff->carrier, Damage(amount), {DamageInfoTag::periodDamage});
}

void Buff::OnTickBuff(const BuffObjRef& buff) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    // The tags sit in a local vector because a handler such as TickRemove can take the buff off
    // its carrier in the middle of the loop.
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) TickHandlers().Run(tag, buff, carrier);
}

// Asking for the names builds the handler table if no tick has done so yet.
std::vector<std::string> BuffSupport::TickTags() { return TickHandlers().Tags(); }
std::vector<std::string> BuffSupport::PowerTags() { return PowerHandlers().Tags(); }

void Buff::ClearRandomDebuff(const BuffObjRef&, ChaState* cs) {
    if (!cs) return;
    // The debuffs are gathered first, so the loop that calls Give does not walk cs->buffs while
    // that list may change.
    std::vector<BuffObjRef> debuffs;
    for (const BuffObjRef& carried : cs->buffs)
        if (HasBuffTag(carried->model, "Debuff")) debuffs.push_back(carried);
    for (const BuffObjRef& debuff : GameUtility::Utility::RandomSort(debuffs))
        Give(cs, debuff->model, debuff->caster, debuff->carrier, -1, debuff->duration, true, debuff->permanent);
}

void Buff::RecordOriginProp(const BuffObjRef& buff, int) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) throw ParamError("the buff's carrier is no fighter");
    buff->buffParam["OriginProp"] = carrier->buffProp[1];
}

void Buff::AddAttack(const BuffObjRef& buff, int modStack) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    // Recording must come before the multiplication, or "OriginProp" would hold the scaled
    // properties.
    RecordOriginProp(buff, modStack);
    const ChaProperty* origin = MapValue<ChaProperty>(buff->buffParam, "OriginProp");
    const ChaProperty base = origin ? *origin : carrier->buffProp[1];
    carrier->buffProp[1] = base * ParamAt<float>(buff->model.onOccurParams, 0);
}

void Buff::RestoreAttack(const BuffObjRef& buff) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    // The recorded properties go back whole, with no division by the factor; without a record
    // nothing is touched.
    if (const ChaProperty* origin = MapValue<ChaProperty>(buff->buffParam, "OriginProp")) carrier->buffProp[1] = *origin;
}

namespace {
void SetPowerTick(const BuffObjRef& buff, float tickTime) {
    ChaState* carrier = CarrierOf(buff);
    if (!carrier) return;
    const std::vector<BuffObjRef> power = carrier->GetBuffById("AddPower");
    // Without a power buff there is nothing to speed up or slow down.
    if (!power.empty()) power.front()->model.tickTime = tickTime;
}
} // namespace

// A tick time of 0.5882353 fits about 1.7 ticks into the time of one at 1.0. The restore writes a
// fixed 1.0 and not a remembered value.
void Buff::AddPowerEffic(const BuffObjRef& buff, int) { SetPowerTick(buff, 0.5882353f); }
void Buff::RestorePowerEffic(const BuffObjRef& buff) { SetPowerTick(buff, 1.0f); }

} // namespace DesignerScripts
