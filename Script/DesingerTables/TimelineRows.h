#pragma once
#include "Script/Battle/Timeline/TimelineModel.h"

// The designed timelines by family; the timeline table adds them in its own order.
namespace DesingerTables {

using Battle::TimelineModel;

// Strikes that carry the caster to its target and back.
namespace StrikeRows {
TimelineModel 劈砍();
TimelineModel 三连斩();
TimelineModel 蓄势猛冲();
TimelineModel 鬼斩();
TimelineModel 拔刀斩();
TimelineModel 佯攻();
TimelineModel 基础群攻();
} // namespace StrikeRows

// Ranged attacks and attacks from the caster's place.
namespace RangedRows {
TimelineModel 飞针();
TimelineModel 半月斩();
TimelineModel 燕返();
TimelineModel 苦无();
TimelineModel 手里剑();
TimelineModel 舍身();
TimelineModel 卸甲();
TimelineModel 吹矢();
} // namespace RangedRows

// Stances, support buffs, potions and heals.
namespace SupportRows {
TimelineModel 翻滚();
TimelineModel 招架();
TimelineModel 紧急包扎();
TimelineModel 禁忌力量();
TimelineModel 坚毅();
TimelineModel 仁义();
TimelineModel 鬼神之力();
TimelineModel 盾甲();
TimelineModel 影子模仿();
TimelineModel 以逸待劳();
TimelineModel 识破();
TimelineModel 补气散();
TimelineModel 养颜丹();
TimelineModel 强力丸();
TimelineModel 凝神露();
TimelineModel 壮骨酒();
TimelineModel 洗髓膏();
TimelineModel 格挡();
TimelineModel 基础治疗();
} // namespace SupportRows

} // namespace DesingerTables
