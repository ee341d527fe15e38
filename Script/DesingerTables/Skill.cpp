/*
 * Builds the skill table by joining each skill id to the timeline row of the same id. It runs on
 * the first touch of Skill::data and in turn touches Timeline::data, so the timelines are built
 * first and must not look up skills while building. A missing timeline throws out of the builder,
 * no table is published, and the next touch tries again.
 */
#include "Script/DesingerTables/Skill.h"
#include "Script/DesingerTables/Timeline.h"

namespace DesingerTables {

using Battle::SkillModel;

// Each skill runs a copy of the timeline of its own id (sharing its nodes) and grants no buff when learned.
Table<SkillModel> BuildSkillTable() {
    // Each row writes its id three times: table key, model id and timeline key. A repeated table
    // key throws in Add, but a wrong timeline key that exists goes unnoticed, and the skill then
    // runs another skill's timeline.
    Table<SkillModel> table;
    table.Add("劈砍", SkillModel("劈砍", Timeline::data["劈砍"], nullptr));
    table.Add("三连斩", SkillModel("三连斩", Timeline::data["三连斩"], nullptr));
    table.Add("飞针", SkillModel("飞针", Timeline::data["飞针"], nullptr));
    table.Add("半月斩", SkillModel("半月斩", Timeline::data["半月斩"], nullptr));
    table.Add("燕返", SkillModel("燕返", Timeline::data["燕返"], nullptr));
    table.Add("蓄势猛冲", SkillModel("蓄势猛冲", Timeline::data["蓄势猛冲"], nullptr));
    table.Add("鬼斩", SkillModel("鬼斩", Timeline::data["鬼斩"], nullptr));
    table.Add("苦无", SkillModel("苦无", Timeline::data["苦无"], nullptr));
    table.Add("拔刀斩", SkillModel("拔刀斩", Timeline::data["拔刀斩"], nullptr));
    table.Add("手里剑", SkillModel("手里剑", Timeline::data["手里剑"], nullptr));
    table.Add("舍身", SkillModel("舍身", Timeline::data["舍身"], nullptr));
    table.Add("佯攻", SkillModel("佯攻", Timeline::data["佯攻"], nullptr));
    table.Add("翻滚", SkillModel("翻滚", Timeline::data["翻滚"], nullptr));
    table.Add("招架", SkillModel("招架", Timeline::data["招架"], nullptr));
    table.Add("紧急包扎", SkillModel("紧急包扎", Timeline::data["紧急包扎"], nullptr));
    table.Add("禁忌力量", SkillModel("禁忌力量", Timeline::data["禁忌力量"], nullptr));
    table.Add("坚毅", SkillModel("坚毅", Timeline::data["坚毅"], nullptr));
    table.Add("仁义", SkillModel("仁义", Timeline::data["仁义"], nullptr));
    table.Add("鬼神之力", SkillModel("鬼神之力", Timeline::data["鬼神之力"], nullptr));
    table.Add("盾甲", SkillModel("盾甲", Timeline::data["盾甲"], nullptr));
    table.Add("影子模仿", SkillModel("影子模仿", Timeline::data["影子模仿"], nullptr));
    table.Add("以逸待劳", SkillModel("以逸待劳", Timeline::data["以逸待劳"], nullptr));
    table.Add("卸甲", SkillModel("卸甲", Timeline::data["卸甲"], nullptr));
    table.Add("识破", SkillModel("识破", Timeline::data["识破"], nullptr));
    // This and the next five ids also name buffs in PotionRows; the tables are separate, so equal
    // keys do not clash.
    table.Add("补气散", SkillModel("补气散", Timeline::data["补气散"], nullptr));
    table.Add("养颜丹", SkillModel("养颜丹", Timeline::data["养颜丹"], nullptr));
    table.Add("强力丸", SkillModel("强力丸", Timeline::data["强力丸"], nullptr));
    table.Add("凝神露", SkillModel("凝神露", Timeline::data["凝神露"], nullptr));
    table.Add("壮骨酒", SkillModel("壮骨酒", Timeline::data["壮骨酒"], nullptr));
    table.Add("洗髓膏", SkillModel("洗髓膏", Timeline::data["洗髓膏"], nullptr));
    table.Add("格挡", SkillModel("格挡", Timeline::data["格挡"], nullptr));
    table.Add("基础群攻", SkillModel("基础群攻", Timeline::data["基础群攻"], nullptr));
    // Rows keep the order of these calls: 劈砍 is at index 0 and 吹矢, the thirty-third, at 32.
    table.Add("吹矢", SkillModel("吹矢", Timeline::data["吹矢"], nullptr));
    return table;
}

} // namespace DesingerTables
