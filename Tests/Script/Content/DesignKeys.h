#pragma once
#include <set>
#include <string>

namespace ContentTest {

// The keys of the designer tables that content may name: the 33 skills and the 91 buff rows.
inline const std::set<std::string>& SkillKeys() {
    static const std::set<std::string> keys{
        "劈砍", "三连斩", "飞针", "半月斩", "燕返", "蓄势猛冲", "鬼斩", "苦无", "拔刀斩", "手里剑", "舍身",
        "佯攻", "翻滚", "招架", "紧急包扎", "禁忌力量", "坚毅", "仁义", "鬼神之力", "盾甲", "影子模仿",
        "以逸待劳", "卸甲", "识破", "补气散", "养颜丹", "强力丸", "凝神露", "壮骨酒", "洗髓膏", "格挡",
        "基础群攻", "吹矢"};
    return keys;
}

inline const std::set<std::string>& BuffKeys() {
    static const std::set<std::string> keys{
        "HurtEffect", "Attack_Normal", "AddPower", "AddPower2", "AddPower3", "养颜丹", "紧急包扎", "流血",
        "易伤", "神力", "Buff015", "招架", "格挡", "治疗", "基础治疗", "招架破坏", "护盾", "破盾", "Buff023",
        "Buff024", "Buff025", "Buff026", "Buff027", "Buff028", "翻滚", "Buff031", "RecordCard", "不朽",
        "Orientation", "focus", "硬直", "强力丸", "弱点一击", "识破", "伤害+", "消耗-", "血条", "Boss血条",
        "架势条", "行动条", "技能条", "Buff列表", "能量条", "手牌", "引导", "技能无效", "出手时间翻倍",
        "战技伤害翻倍", "血量额外伤害", "血量额外受伤", "倍率伤害", "附加技能", "禁忌力量", "盾甲", "卸甲",
        "补气散", "凝神露", "壮骨酒", "洗髓膏", "药剂", "出手时间0", "击败回血", "技能追加技能", "无敌",
        "击中增加能量", "瞄准", "消耗减半", "减牌消耗", "额外躯体伤害", "自动格挡", "自动回复", "暂停自动回复",
        "无视架势", "无视格挡", "承受伤害减半", "佯攻", "受击立即出手", "妖刀村正", "长船", "观世正宗",
        "童子切", "三日月宗近", "鬼切", "森严壁垒", "山川百源", "百鬼夜行", "万法不侵", "复活", "医师",
        "见越入道", "神力上限+"};
    return keys;
}

// Equipment set rows that take effect only once four pieces are worn.
inline const std::set<std::string>& FourPieceSets() {
    static const std::set<std::string> keys{"森严壁垒", "山川百源", "百鬼夜行", "万法不侵"};
    return keys;
}

// Buffs whose ticks give power; a side without one never regains power.
inline const std::set<std::string>& PowerBuffs() {
    static const std::set<std::string> keys{"AddPower", "AddPower2", "AddPower3"};
    return keys;
}

} // namespace ContentTest
