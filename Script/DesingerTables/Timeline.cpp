/*
 * Gathers the designed timelines into one table keyed by id. Each row function in the strike,
 * ranged and support families builds a complete timeline, and the builder files it under the id
 * that the row also carries inside itself. The header hands the builder to a LazyTable as its
 * template argument, so readers reach the rows through Timeline::data and do not call the builder
 * themselves.
 */
#include "Script/DesingerTables/Timeline.h"
#include "Script/DesingerTables/RowValues.h"
#include "Script/DesingerTables/TimelineRows.h"

namespace DesingerTables {

namespace {
// The empty timeline that a voided cast runs instead.
TimelineModel NullRow() { return RowValues::Row("Null", 0.0f, {}); }
} // namespace

// A new skill needs a row function declared in TimelineRows.h and an Add here. The key is typed
// again in the row's own Row call, so a rename has to change both.
Table<TimelineModel> BuildTimelineTable() {
    Table<TimelineModel> table;
    table.Add("Null", NullRow());
    table.Add("劈砍", StrikeRows::劈砍());
    table.Add("三连斩", StrikeRows::三连斩());
    table.Add("飞针", RangedRows::飞针());
    table.Add("半月斩", RangedRows::半月斩());
    table.Add("燕返", RangedRows::燕返());
    table.Add("蓄势猛冲", StrikeRows::蓄势猛冲());
    table.Add("鬼斩", StrikeRows::鬼斩());
    table.Add("苦无", RangedRows::苦无());
    table.Add("拔刀斩", StrikeRows::拔刀斩());
    table.Add("手里剑", RangedRows::手里剑());
    table.Add("舍身", RangedRows::舍身());
    table.Add("佯攻", StrikeRows::佯攻());
    table.Add("翻滚", SupportRows::翻滚());
    table.Add("招架", SupportRows::招架());
    table.Add("紧急包扎", SupportRows::紧急包扎());
    table.Add("禁忌力量", SupportRows::禁忌力量());
    table.Add("坚毅", SupportRows::坚毅());
    table.Add("仁义", SupportRows::仁义());
    table.Add("鬼神之力", SupportRows::鬼神之力());
    table.Add("盾甲", SupportRows::盾甲());
    table.Add("影子模仿", SupportRows::影子模仿());
    table.Add("以逸待劳", SupportRows::以逸待劳());
    table.Add("卸甲", RangedRows::卸甲());
    table.Add("识破", SupportRows::识破());
    table.Add("补气散", SupportRows::补气散());
    table.Add("养颜丹", SupportRows::养颜丹());
    table.Add("强力丸", SupportRows::强力丸());
    table.Add("凝神露", SupportRows::凝神露());
    table.Add("壮骨酒", SupportRows::壮骨酒());
    table.Add("洗髓膏", SupportRows::洗髓膏());
    table.Add("吹矢", RangedRows::吹矢());
    table.Add("格挡", SupportRows::格挡());
    table.Add("基础治疗", SupportRows::基础治疗());
    table.Add("基础群攻", StrikeRows::基础群攻());
    return table;
}

} // namespace DesingerTables
