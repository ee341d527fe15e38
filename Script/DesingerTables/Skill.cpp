#include "DesingerTables/Skill.h"

namespace DesingerTables {

using Battle::SkillModel;

// Each skill runs the timeline of its own id and grants no buff when learned.
Table<SkillModel> BuildSkillTable() {
    Table<SkillModel> table;
    table.Add("劈砍", SkillModel("劈砍", "劈砍", nullptr));
    table.Add("三连斩", SkillModel("三连斩", "三连斩", nullptr));
    table.Add("飞针", SkillModel("飞针", "飞针", nullptr));
    table.Add("半月斩", SkillModel("半月斩", "半月斩", nullptr));
    table.Add("燕返", SkillModel("燕返", "燕返", nullptr));
    table.Add("蓄势猛冲", SkillModel("蓄势猛冲", "蓄势猛冲", nullptr));
    table.Add("鬼斩", SkillModel("鬼斩", "鬼斩", nullptr));
    table.Add("苦无", SkillModel("苦无", "苦无", nullptr));
    table.Add("拔刀斩", SkillModel("拔刀斩", "拔刀斩", nullptr));
    table.Add("手里剑", SkillModel("手里剑", "手里剑", nullptr));
    table.Add("舍身", SkillModel("舍身", "舍身", nullptr));
    table.Add("佯攻", SkillModel("佯攻", "佯攻", nullptr));
    table.Add("翻滚", SkillModel("翻滚", "翻滚", nullptr));
    table.Add("招架", SkillModel("招架", "招架", nullptr));
    table.Add("紧急包扎", SkillModel("紧急包扎", "紧急包扎", nullptr));
    table.Add("禁忌力量", SkillModel("禁忌力量", "禁忌力量", nullptr));
    table.Add("坚毅", SkillModel("坚毅", "坚毅", nullptr));
    table.Add("仁义", SkillModel("仁义", "仁义", nullptr));
    table.Add("鬼神之力", SkillModel("鬼神之力", "鬼神之力", nullptr));
    table.Add("盾甲", SkillModel("盾甲", "盾甲", nullptr));
    table.Add("影子模仿", SkillModel("影子模仿", "影子模仿", nullptr));
    table.Add("以逸待劳", SkillModel("以逸待劳", "以逸待劳", nullptr));
    table.Add("卸甲", SkillModel("卸甲", "卸甲", nullptr));
    table.Add("识破", SkillModel("识破", "识破", nullptr));
    table.Add("补气散", SkillModel("补气散", "补气散", nullptr));
    table.Add("养颜丹", SkillModel("养颜丹", "养颜丹", nullptr));
    table.Add("强力丸", SkillModel("强力丸", "强力丸", nullptr));
    table.Add("凝神露", SkillModel("凝神露", "凝神露", nullptr));
    table.Add("壮骨酒", SkillModel("壮骨酒", "壮骨酒", nullptr));
    table.Add("洗髓膏", SkillModel("洗髓膏", "洗髓膏", nullptr));
    table.Add("格挡", SkillModel("格挡", "格挡", nullptr));
    table.Add("基础群攻", SkillModel("基础群攻", "基础群攻", nullptr));
    table.Add("吹矢", SkillModel("吹矢", "吹矢", nullptr));
    return table;
}

} // namespace DesingerTables
