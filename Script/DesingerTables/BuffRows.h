#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/DesingerTables/RowValues.h"

// The designed buffs by family; the buff table adds them in its own order.
namespace DesingerTables {

using Battle::BuffModel;

// One hook of a buff row: the script's name in its registry ("" for none) and its parameters.
struct BuffHookRow {
    std::string script{};
    Battle::Params params = RowValues::Args();
};

// A buff row by named fields; a row names only the hooks it has, the rest stay empty. The braced
// defaults let a row leave a field out without a missing-initialiser warning.
struct BuffRow {
    std::string id;
    std::string name;
    std::vector<std::string> tags{};
    std::int32_t priority = 0;
    std::int32_t maxStack = 1;
    float tickTime = 0.0f;
    BuffHookRow onOccur{};
    BuffHookRow onRemoved{};
    BuffHookRow onTick{};
    BuffHookRow onCast{};
    BuffHookRow onHit{};
    BuffHookRow onBeHurt{};
    BuffHookRow onKill{};
    BuffHookRow onBeKilled{};
    Battle::ChaControlState stateMod = Battle::ChaControlState::origin;
};

// The model of a row, its hooks bound through the buff script registries.
BuffModel Model(BuffRow row);

// Every fighter's own states: hurt, attack and power, control, recovery and blocking.
namespace StateRows {
BuffModel HurtEffect();
BuffModel Attack_Normal();
BuffModel AddPower();
BuffModel AddPower2();
BuffModel AddPower3();
BuffModel 流血();
BuffModel 易伤();
BuffModel Buff015();
BuffModel Buff023();
BuffModel Buff024();
BuffModel Buff025();
BuffModel Buff026();
BuffModel Buff027();
BuffModel Buff028();
BuffModel RecordCard();
BuffModel Orientation();
BuffModel focus();
BuffModel 硬直();
BuffModel 无敌();
BuffModel 额外躯体伤害();
BuffModel 自动格挡();
BuffModel 自动回复();
BuffModel 暂停自动回复();
BuffModel 无视架势();
BuffModel 无视格挡();
BuffModel 承受伤害减半();
BuffModel 受击立即出手();
} // namespace StateRows

// The bars and lists a fighter shows over its head or at the foot of the screen.
namespace HudRows {
BuffModel 血条();
BuffModel Boss血条();
BuffModel 架势条();
BuffModel 行动条();
BuffModel 技能条();
BuffModel Buff列表();
BuffModel 能量条();
BuffModel 手牌();
BuffModel 引导();
} // namespace HudRows

// The buffs that cards give: stances, strikes' after-effects, cost and time changes.
namespace CardRows {
BuffModel 紧急包扎();
BuffModel 神力();
BuffModel 招架();
BuffModel 格挡();
BuffModel 治疗();
BuffModel 基础治疗();
BuffModel 招架破坏();
BuffModel 护盾();
BuffModel 破盾();
BuffModel 翻滚();
BuffModel Buff031();
BuffModel 不朽();
BuffModel 弱点一击();
BuffModel 识破();
BuffModel 伤害加();
BuffModel 消耗减();
BuffModel 技能无效();
BuffModel 出手时间翻倍();
BuffModel 战技伤害翻倍();
BuffModel 血量额外伤害();
BuffModel 血量额外受伤();
BuffModel 倍率伤害();
BuffModel 附加技能();
BuffModel 禁忌力量();
BuffModel 盾甲();
BuffModel 卸甲();
BuffModel 出手时间0();
BuffModel 击败回血();
BuffModel 技能追加技能();
BuffModel 击中增加能量();
BuffModel 瞄准();
BuffModel 消耗减半();
BuffModel 减牌消耗();
BuffModel 佯攻();
} // namespace CardRows

// The buffs of potions and pills.
namespace PotionRows {
BuffModel 养颜丹();
BuffModel 强力丸();
BuffModel 补气散();
BuffModel 凝神露();
BuffModel 壮骨酒();
BuffModel 洗髓膏();
BuffModel 药剂();
} // namespace PotionRows

// Set pieces of equipment and the passives of fighters.
namespace EquipRows {
BuffModel 妖刀村正();
BuffModel 长船();
BuffModel 观世正宗();
BuffModel 童子切();
BuffModel 三日月宗近();
BuffModel 鬼切();
BuffModel 森严壁垒();
BuffModel 山川百源();
BuffModel 百鬼夜行();
BuffModel 万法不侵();
BuffModel 复活();
BuffModel 医师();
BuffModel 见越入道();
BuffModel 神力上限加();
} // namespace EquipRows

} // namespace DesingerTables
