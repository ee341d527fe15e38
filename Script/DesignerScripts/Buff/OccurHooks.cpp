/*
 * Carries out what a buff does to its carrier when it takes effect and when it is removed.
 * OnBuffOccur and OnRemoveBuff each resolve the carrier and run the row's tags, in row order,
 * through their own static table, whose short entries call the helpers above it for longer work.
 * Parameters come from the shared row (buff->model) or from this one buff (buffParam). Undoing is
 * not automatic: a state set on occur is reset only if the removal table has an entry for a tag of
 * that same row. The two debuff cleaners at the end serve as occur handlers and are members of
 * Buff.
 */
#include <algorithm>
#include <cmath>
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/Core/Utility.h"
#include "Script/Data/SkillAsset.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Script/UI/Hud/Hud.h"

namespace DesignerScripts {

using namespace Battle;
using namespace BuffSupport;

namespace {

// A skill without a config row matches no type, so callers need no null check of their own.
bool OfType(const SkillObjRef& skill, Config::SkillType type) { return skill->cfg() && skill->cfg()->type == type; }

// Every further stack of the same potion heals less, down to the cap and never below 0.
int DecliningHeal(const BuffObjRef& buff, const ChaState& fighter) {
    const std::string& id = RequiredParam<std::string>(buff->buffParam, "Skill");
    const int level = SkillLevel(fighter, id);
    // The "Idx" parameters hold positions in the skill's value list, not amounts. A missing "Idx1"
    // falls back to position 0, whereas a missing "Idx2" or "Idx3" yields the number 0, which
    // means no decline or a cap of 0.
    auto number = [&](const char* key, bool baseDefault) {
        const int* index = MapValue<int>(buff->buffParam, key);
        if (!index && !baseDefault) return 0;
        return SkillNumber(id, level, index ? *index : 0);
    };
    const int base = number("Idx1", true);
    const int decline = number("Idx2", false);
    const int cap = number("Idx3", false);
    if (decline == 0) return base;
    // The first stack heals the full base. With base 10, decline 2 and cap 5, stack 3 loses min(4,
    // 5) and heals 6, while stack 5 loses min(8, 5) and heals 5.
    return std::max(0, base - std::min(decline * (buff->stack - 1), cap));
}

void CopyLastCard(ChaState* fighter) {
    const std::vector<BuffObjRef> records = fighter->GetBuffById("RecordCard");
    // Without a card record there is nothing to copy yet.
    if (records.empty()) {
        Engine::Log::Warning("buff copy on " + fighter->GetGameObject().Name() + " finds no RecordCard");
        return;
    }
    const auto* used = MapValue<std::vector<std::string>>(records.front()->buffParam, "UsedCard");
    // A single entry is not enough, whichever card it names.
    if (!used || used->size() < 2) return;
    std::string id;
    // Walking from the newest entry back and skipping the copy card itself keeps a copy from
    // appending another copy. From A, B, 影子模仿 it picks B; if no other card is listed, id stays
    // empty and nothing is appended.
    for (auto it = used->rbegin(); it != used->rend(); ++it)
        if (*it != "影子模仿") {
            id = *it;
            break;
        }
    if (id.empty()) return;
    fighter->AppendSkill("影子模仿", id, SkillLevel(*fighter, id));
}

void FreezeWhenFull(const BuffObjRef& buff, ChaState* fighter) {
    const BuffModel& model = buff->model;
    if (buff->stack < model.maxStack) return;
    // Exactly maxStack stacks are paid for one freeze, so the build-up has to start again before
    // the next one.
    Give(fighter, model, buff->caster, fighter->Self(), -model.maxStack, 1.0f, true, false);
    Give(fighter, BuffRow("冰冻"), buff->caster, fighter->Self(), 1, 1.0f, true, false);
}

void HalveCost(const BuffObjRef& buff, ChaState* fighter) {
    const std::string* id = MapValue<std::string>(buff->buffParam, "skill");
    const SkillObjRef skill = id ? fighter->GetSkillById(*id) : nullptr;
    // Halving starts from cost(), not from originCost(), and rounds down: 5 becomes 2 and 1
    // becomes 0. An unknown or unlearned skill is skipped.
    if (skill) skill->UpdateCost(static_cast<int>(std::floor(static_cast<float>(skill->cost()->power) * 0.5f)));
}

void ChangeTypeCost(const BuffObjRef& buff, ChaState* fighter) {
    const Config::SkillType type = RequiredParam<Config::SkillType>(buff->buffParam, "Type");
    const int change = RequiredParam<int>(buff->buffParam, "Value");
    // Only the first skill of the type, in the order of the fighter's list, is changed; the return
    // leaves later matches as they are.
    for (const SkillObjRef& skill : fighter->skills)
        if (OfType(skill, type)) {
            skill->UpdateCost(skill->cost()->power + change);
            return;
        }
}

// The skills a time branch touches: those of the buff's "Type", or all.
std::vector<SkillObjRef> TimedSkills(const BuffObjRef& buff, ChaState* fighter) {
    // Without "Type" the pointer is null and every skill passes, even one without a config row,
    // which OfType would refuse. "SkillTime" and "OriginSkillTime" both choose through here, so
    // the reset reaches the same kind of skills as the change did.
    const Config::SkillType* type = MapValue<Config::SkillType>(buff->buffParam, "Type");
    std::vector<SkillObjRef> chosen;
    for (const SkillObjRef& skill : fighter->skills)
        if (!type || OfType(skill, *type)) chosen.push_back(skill);
    return chosen;
}

void SetBonus(const BuffObjRef& buff, ChaState* fighter) {
    const BuffModel& model = buff->model;
    // The bonus waits for the full stack count and for the set's own tag. Then parameter 0 names
    // the row and parameter 1 the stacks that each ally receives, with the buff's caster kept as
    // the giver.
    if (buff->stack < model.maxStack || !HasBuffTag(model, "森严壁垒")) return;
    const BuffModel& given = BuffRow(ParamAt<std::string>(model.onOccurParams, 0));
    const int stack = ParamAt<int>(model.onOccurParams, 1);
    for (ChaState* ally : SceneVariants::GetAllys(fighter->GetGameObject().Name()))
        Give(ally, given, buff->caster, ally->Self(), stack, 1.0f, true, true);
}

using FighterTags = TagHandlers<const BuffObjRef&, ChaState*>;

const FighterTags& OccurHandlers() {
    static const FighterTags handlers{
        {"+Heal", [](const BuffObjRef& buff, ChaState* fighter) {
             // The parameter only switches the heal on; its value is not read and the amount is 1.
             if (ParamCount(buff->model.onOccurParams) == 0) return;
             QueueHeal(fighter->Self(), fighter->Self(), 1, DamageInfoTag::periodHeal);
             BattleAudio::PlayEffect("zhiliao");
         }},
        {"+SkillHeal", [](const BuffObjRef& buff, ChaState* fighter) {
             const std::string& id = buff->model.id;
             // The buff's id doubles as a skill id here: the amount is value 0 of that skill at
             // the level found for the carrier.
             QueueHeal(buff->caster, fighter->Self(), SkillNumber(id, SkillLevel(*fighter, id), 0), DamageInfoTag::periodHeal);
         }},
        {"+DeclineHeal", [](const BuffObjRef& buff, ChaState* fighter) {
             if (!buff->buffParam.count("Skill")) return;
             QueueHeal(fighter->Self(), fighter->Self(), DecliningHeal(buff, *fighter), DamageInfoTag::directHeal);
             BattleAudio::PlayEffect("zhiliao");
         }},
        {"directHeal", [](const BuffObjRef& buff, ChaState* fighter) {
             QueueHeal(fighter->Self(), fighter->Self(), ParamAt<int>(buff->model.onOccurParams, 0), DamageInfoTag::directHeal);
         }},
        {"clearDebuff", [](const BuffObjRef&, ChaState* fighter) { Buff::ClearDebuff(fighter); }},
        {"ClearStackDebuff", [](const BuffObjRef& buff, ChaState* fighter) { Buff::ClearStackDebuff(buff, fighter); }},
        {"ChaControlState", [](const BuffObjRef&, ChaState* fighter) { fighter->timelineControlState.canUseSkill = false; }},
        {"+Def", [](const BuffObjRef& buff, ChaState*) { Buff::AddHud(buff, 0); }},
        {"SkillActionHud", [](const BuffObjRef& buff, ChaState*) { Buff::AddHud(buff, 0); }},
        {"copy", [](const BuffObjRef&, ChaState* fighter) { CopyLastCard(fighter); }},
        {"控制", [](const BuffObjRef& buff, ChaState* fighter) {
             // The control itself is a separate buff, which the removal table takes back under the
             // same tag.
             Give(fighter, BuffRow("Buff028"), buff->caster, fighter->Self(), 1, 1.0f, true, true);
         }},
        {"硬直", [](const BuffObjRef&, ChaState* fighter) { fighter->isIn硬直 = true; }},
        {"闪避", [](const BuffObjRef&, ChaState* fighter) {
             fighter->Play("Dodge");
             BattleAudio::PlayEffect("时空转移魔法");
         }},
        {"Effect", [](const BuffObjRef& buff, ChaState* fighter) {
             Buff::PlaySightEffect(buff, fighter, 0.0f, buff->model.onOccurParams);
         }},
        {"+WaterFlag", [](const BuffObjRef& buff, ChaState* fighter) { FreezeWhenFull(buff, fighter); }},
        {"+FullHp", [](const BuffObjRef& buff, ChaState* fighter) {
             // The change passed on is the whole of property().hp, not the gap to it, whatever hp
             // the fighter has now.
             const ChaResource full(fighter->property().hp, 0, 0);
             BattleTrace::Resource(*fighter, "buff", buff->model.id, full);
             fighter->ModResource(full);
         }},
        {"无敌", [](const BuffObjRef&, ChaState* fighter) { fighter->SetImmuneTime(999999.0f); }},
        {"消耗减半", [](const BuffObjRef& buff, ChaState* fighter) { HalveCost(buff, fighter); }},
        {"减牌消耗", [](const BuffObjRef& buff, ChaState* fighter) { ChangeTypeCost(buff, fighter); }},
        {"SkillTime", [](const BuffObjRef& buff, ChaState* fighter) {
             for (const SkillObjRef& skill : TimedSkills(buff, fighter)) skill->time = 0.0f;
         }},
        {"消耗-", [](const BuffObjRef&, ChaState* fighter) {
             // Counting from originCost() means a repeat does not add up: an original cost of 3
             // gives 1 each time, and 1 gives 0.
             for (const SkillObjRef& skill : fighter->skills) skill->UpdateCost(std::max(skill->originCost() - 2, 0));
         }},
        {"套装", [](const BuffObjRef& buff, ChaState* fighter) { SetBonus(buff, fighter); }},
    };
    return handlers;
}

// Use of skills, 硬直 and "Buff028" are reset under the tag that set them. Costs and times are reset
// under tags of their own, "OriginSkillCost" and "OriginSkillTime", so a row that changes them
// must also carry those tags to have them restored on removal.
const FighterTags& RemoveHandlers() {
    static const FighterTags handlers{
        {"ChaControlState", [](const BuffObjRef&, ChaState* fighter) { fighter->timelineControlState.canUseSkill = true; }},
        {"+Def", [](const BuffObjRef&, ChaState* fighter) {
             if (Engine::Ref<Hud> hud = fighter->GetComponent<Hud>()) hud->RemoveHud("护盾");
         }},
        {"Effect", [](const BuffObjRef& buff, ChaState* fighter) {
             Buff::StopSightEffect(buff, fighter, buff->model.onRemovedParams);
         }},
        {"控制", [](const BuffObjRef&, ChaState* fighter) {
             // This request names no caster, unlike the one on occur, since it only has to take
             // one stack back.
             Give(fighter, BuffRow("Buff028"), ObjectRef(), fighter->Self(), -1, 1.0f, true, true);
         }},
        {"硬直", [](const BuffObjRef&, ChaState* fighter) { fighter->isIn硬直 = false; }},
        {"SkillActionHud", [](const BuffObjRef& buff, ChaState* fighter) {
             Buff::RemoveHud(buff, fighter, buff->model.onRemovedParams);
         }},
        {"Block", [](const BuffObjRef&, ChaState* fighter) {
             // The time scale belongs to the engine, not to this fighter, so the reset to 1
             // reaches everything that runs on scaled time.
             Engine::Time::SetTimeScale(1.0f);
             fighter->StopSightEffect("Block", "招架");
         }},
        {"OriginSkillCost", [](const BuffObjRef&, ChaState* fighter) {
             for (const SkillObjRef& skill : fighter->skills) skill->OriginCost();
         }},
        {"OriginSkillTime", [](const BuffObjRef& buff, ChaState* fighter) {
             for (const SkillObjRef& skill : TimedSkills(buff, fighter)) skill->OriginTime();
         }},
    };
    return handlers;
}

} // namespace

void Buff::OnBuffOccur(const BuffObjRef& buff, int) {
    ChaState* fighter = CarrierOf(buff);
    if (!fighter) return;
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) OccurHandlers().Run(tag, buff, fighter);
}

void Buff::OnRemoveBuff(const BuffObjRef& buff) {
    ChaState* fighter = CarrierOf(buff);
    // With the carrier gone there is nobody left to restore, so the removal tags are skipped as a
    // whole.
    if (!fighter) return;
    const std::vector<std::string> tags = TagsOf(buff->model);
    for (const std::string& tag : tags) RemoveHandlers().Run(tag, buff, fighter);
}

std::vector<std::string> BuffSupport::OccurTags() { return OccurHandlers().Tags(); }
std::vector<std::string> BuffSupport::RemoveTags() { return RemoveHandlers().Tags(); }

void Buff::ClearDebuff(ChaState* carrierState) {
    if (!carrierState) return;
    // Requests only lower stacks, so the list keeps its length during the loop.
    for (std::size_t i = 0; i < carrierState->buffs.size(); ++i) {
        const BuffObjRef buff = carrierState->buffs[i];
        const auto& tags = TagsOf(buff->model);
        // This is a case-sensitive substring test, so a tag that merely contains "Debuff" counts
        // as well. ClearStackDebuff asks HasBuffTag instead.
        const bool debuff = std::any_of(tags.begin(), tags.end(),
                                        [](const std::string& tag) { return tag.find("Debuff") != std::string::npos; });
        if (debuff) Give(carrierState, buff->model, buff->caster, buff->carrier, -buff->stack, 0.0f, false, false);
    }
}

// Removes up to a set number of debuff stacks at random and heals the buff's carrier once for
// each. The buff's id is also the skill whose first value is the number of stacks and whose second
// is the heal; with fewer than two values it throws.
void Buff::ClearStackDebuff(const BuffObjRef& buff, ChaState* cs) {
    if (!cs) return;
    const std::string& id = buff->model.id;
    const std::vector<float> values = SkillConfig(id).GetValues(SkillLevel(*cs, id));
    if (values.size() < 2) throw ParamError("skill " + id + " needs a count and a heal");
    const int count = static_cast<int>(values[0]);
    const int heal = static_cast<int>(values[1]);
    // The debuffs are gathered into a separate list first, so the requests below cannot disturb
    // the walk even if they change cs->buffs.
    std::vector<BuffObjRef> debuffs;
    for (const BuffObjRef& carried : cs->buffs)
        if (HasBuffTag(carried->model, "Debuff")) debuffs.push_back(carried);
    if (debuffs.empty()) return;
    int removed = 0;
    for (const BuffObjRef& debuff : GameUtility::Utility::RandomSort(debuffs)) {
        // The loop relies on Give lowering debuff->stack at once, as the condition reads it again
        // each round. With a count of 3 and two debuffs of 2 stacks, the first drawn loses 2, the
        // second 1, and three heals are queued.
        while (debuff->stack > 0 && removed < count) {
            Give(cs, debuff->model, debuff->caster, debuff->carrier, -1, 1.0f, true, debuff->permanent);
            QueueHeal(buff->caster, buff->carrier, heal, DamageInfoTag::directHeal);
            ++removed;
        }
        if (removed >= count) return;
    }
}

} // namespace DesignerScripts
