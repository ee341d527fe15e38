/*
 * Turns buff rows with named fields into models and gathers them in one table. The row functions
 * of StateRows, CardRows, PotionRows, HudRows and EquipRows each fill a BuffRow and end in a
 * model; BuildBuffTable calls them and files the results by key. The key and the id inside the
 * model are separate strings: table lookups use the key, while a fighter's carried buffs are
 * searched by id.
 */
#include "Script/DesingerTables/Buff.h"
#include "Script/DesingerTables/BuffRows.h"
#include <utility>

namespace DesingerTables {

// The row is taken by value, so its strings and parameter lists can be moved into the model
// instead of copied.
BuffModel Model(BuffRow row) {
    // BuffModel takes its arguments by position, each script directly before its own parameters:
    // occur, removed, tick, cast, hit, be hurt, kill, be killed, then the state change. Swapping
    // two pairs may still compile and would bind scripts to the wrong moments. Each member is
    // moved from only once, so the order in which the arguments are evaluated does not matter.
    return BuffModel(std::move(row.id), std::move(row.name), std::move(row.tags), row.priority, row.maxStack,
                     row.tickTime, row.onOccur.script, std::move(row.onOccur.params), row.onRemoved.script,
                     std::move(row.onRemoved.params), row.onTick.script, std::move(row.onTick.params),
                     row.onCast.script, std::move(row.onCast.params), row.onHit.script, std::move(row.onHit.params),
                     row.onBeHurt.script, std::move(row.onBeHurt.params), row.onKill.script,
                     std::move(row.onKill.params), row.onBeKilled.script, std::move(row.onBeKilled.params),
                     row.stateMod);
}

// A new buff needs its row function and a line here; a row without a line never reaches the table.
Table<BuffModel> BuildBuffTable() {
    Table<BuffModel> table;
    table.Add("HurtEffect", StateRows::HurtEffect());
    table.Add("Attack_Normal", StateRows::Attack_Normal());
    table.Add("AddPower", StateRows::AddPower());
    // This key differs from the id inside its model, so a search of carried buffs has to use
    // "AddPower", not "AddPower2".
    table.Add("AddPower2", StateRows::AddPower2());
    table.Add("AddPower3", StateRows::AddPower3());
    table.Add("养颜丹", PotionRows::养颜丹());
    table.Add("紧急包扎", CardRows::紧急包扎());
    table.Add("流血", StateRows::流血());
    table.Add("易伤", StateRows::易伤());
    // The id 神力 is also named in the parameters of 妖刀村正 and 神力上限+, which raise its maximum stack,
    // so a rename has to reach those rows too.
    table.Add("神力", CardRows::神力());
    table.Add("Buff015", StateRows::Buff015());
    table.Add("招架", CardRows::招架());
    table.Add("格挡", CardRows::格挡());
    table.Add("治疗", CardRows::治疗());
    table.Add("基础治疗", CardRows::基础治疗());
    table.Add("招架破坏", CardRows::招架破坏());
    table.Add("护盾", CardRows::护盾());
    table.Add("破盾", CardRows::破盾());
    table.Add("Buff023", StateRows::Buff023());
    table.Add("Buff024", StateRows::Buff024());
    table.Add("Buff025", StateRows::Buff025());
    table.Add("Buff026", StateRows::Buff026());
    table.Add("Buff027", StateRows::Buff027());
    table.Add("Buff028", StateRows::Buff028());
    table.Add("翻滚", CardRows::翻滚());
    table.Add("Buff031", CardRows::Buff031());
    table.Add("RecordCard", StateRows::RecordCard());
    table.Add("不朽", CardRows::不朽());
    table.Add("Orientation", StateRows::Orientation());
    table.Add("focus", StateRows::focus());
    table.Add("硬直", StateRows::硬直());
    table.Add("强力丸", PotionRows::强力丸());
    table.Add("弱点一击", CardRows::弱点一击());
    table.Add("识破", CardRows::识破());
    // A C++ identifier cannot contain a plus or minus sign, so the functions spell it out with 加
    // or 减 while key and id keep the sign. The same goes for "消耗-" and "神力上限+".
    table.Add("伤害+", CardRows::伤害加());
    table.Add("消耗-", CardRows::消耗减());
    table.Add("血条", HudRows::血条());
    table.Add("Boss血条", HudRows::Boss血条());
    table.Add("架势条", HudRows::架势条());
    table.Add("行动条", HudRows::行动条());
    table.Add("技能条", HudRows::技能条());
    table.Add("Buff列表", HudRows::Buff列表());
    table.Add("能量条", HudRows::能量条());
    table.Add("手牌", HudRows::手牌());
    table.Add("引导", HudRows::引导());
    table.Add("技能无效", CardRows::技能无效());
    table.Add("出手时间翻倍", CardRows::出手时间翻倍());
    table.Add("战技伤害翻倍", CardRows::战技伤害翻倍());
    table.Add("血量额外伤害", CardRows::血量额外伤害());
    table.Add("血量额外受伤", CardRows::血量额外受伤());
    table.Add("倍率伤害", CardRows::倍率伤害());
    table.Add("附加技能", CardRows::附加技能());
    table.Add("禁忌力量", CardRows::禁忌力量());
    table.Add("盾甲", CardRows::盾甲());
    table.Add("卸甲", CardRows::卸甲());
    table.Add("补气散", PotionRows::补气散());
    table.Add("凝神露", PotionRows::凝神露());
    table.Add("壮骨酒", PotionRows::壮骨酒());
    table.Add("洗髓膏", PotionRows::洗髓膏());
    table.Add("药剂", PotionRows::药剂());
    table.Add("出手时间0", CardRows::出手时间0());
    table.Add("击败回血", CardRows::击败回血());
    // Timeline::CastSkill searches the caster's buffs for this id and reads the cast parameters of
    // the first match.
    table.Add("技能追加技能", CardRows::技能追加技能());
    table.Add("无敌", StateRows::无敌());
    table.Add("击中增加能量", CardRows::击中增加能量());
    table.Add("瞄准", CardRows::瞄准());
    table.Add("消耗减半", CardRows::消耗减半());
    table.Add("减牌消耗", CardRows::减牌消耗());
    table.Add("额外躯体伤害", StateRows::额外躯体伤害());
    table.Add("自动格挡", StateRows::自动格挡());
    table.Add("自动回复", StateRows::自动回复());
    table.Add("暂停自动回复", StateRows::暂停自动回复());
    table.Add("无视架势", StateRows::无视架势());
    table.Add("无视格挡", StateRows::无视格挡());
    table.Add("承受伤害减半", StateRows::承受伤害减半());
    table.Add("佯攻", CardRows::佯攻());
    table.Add("受击立即出手", StateRows::受击立即出手());
    // Timeline::AddBuff names this id and "神力上限+" literally, so renaming either one here alone
    // would stop its raise.
    table.Add("妖刀村正", EquipRows::妖刀村正());
    table.Add("长船", EquipRows::长船());
    table.Add("观世正宗", EquipRows::观世正宗());
    table.Add("童子切", EquipRows::童子切());
    table.Add("三日月宗近", EquipRows::三日月宗近());
    table.Add("鬼切", EquipRows::鬼切());
    table.Add("森严壁垒", EquipRows::森严壁垒());
    table.Add("山川百源", EquipRows::山川百源());
    table.Add("百鬼夜行", EquipRows::百鬼夜行());
    table.Add("万法不侵", EquipRows::万法不侵());
    table.Add("复活", EquipRows::复活());
    table.Add("医师", EquipRows::医师());
    table.Add("见越入道", EquipRows::见越入道());
    table.Add("神力上限+", EquipRows::神力上限加());
    return table;
}

} // namespace DesingerTables
