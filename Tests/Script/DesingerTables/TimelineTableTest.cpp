#include <gtest/gtest.h>
#include <cstdint>
#include <set>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Battle/Aoe/AoeLauncher.h"
#include "Battle/Buff/AddBuffInfo.h"
#include "Battle/Bullet/BulletLauncher.h"
#include "Battle/Records/ChaResource.h"
#include "Battle/Records/DamageEffect.h"
#include "Battle/Core/DesignRows.h"
#include "DesignerScripts/Timeline.h"
#include "DesingerTables/Buff.h"
#include "DesingerTables/UnitAnimInfo.h"
#include "DesingerTables/Skill.h"
#include "DesingerTables/Timeline.h"
#include "Tests/Script/DesingerTables/ScriptIdentity.h"

using Battle::ParamAt;
using Battle::TimelineModel;
using Battle::TimelineNode;
using DesingerTables::Skill;
using DesingerTables::Timeline;

namespace {
// Duration and node count of every row, in the order the table adds them.
struct RowShape {
    const char* id;
    float duration;
    std::size_t nodes;
};
const RowShape kRows[] = {
    {"Null", 0.0f, 0},      {"劈砍", 1.533f, 11},   {"三连斩", 1.63f, 22},  {"飞针", 0.42f, 6},
    {"半月斩", 0.42f, 12},  {"燕返", 0.95f, 9},     {"蓄势猛冲", 0.95f, 12}, {"鬼斩", 1.9f, 13},
    {"苦无", 0.42f, 6},     {"拔刀斩", 0.883f, 13}, {"手里剑", 0.72f, 10},  {"舍身", 0.62f, 11},
    {"佯攻", 0.45f, 11},    {"翻滚", 0.2f, 7},      {"招架", 0.1f, 5},      {"紧急包扎", 0.5f, 7},
    {"禁忌力量", 0.1f, 8},  {"坚毅", 0.1f, 5},      {"仁义", 0.1f, 5},      {"鬼神之力", 0.1f, 7},
    {"盾甲", 0.1f, 6},      {"影子模仿", 0.1f, 5},  {"以逸待劳", 0.1f, 4},  {"卸甲", 0.4f, 7},
    {"识破", 1.5f, 7},      {"补气散", 0.5f, 6},    {"养颜丹", 0.5f, 6},    {"强力丸", 0.5f, 5},
    {"凝神露", 0.5f, 6},    {"壮骨酒", 0.5f, 6},    {"洗髓膏", 0.5f, 5},    {"吹矢", 0.5f, 10},
    {"格挡", 0.1f, 5},      {"基础治疗", 0.1f, 6},  {"基础群攻", 0.883f, 11}};

const TimelineNode& NodeOf(const char* id, std::size_t number) { return (*Timeline::data[id].nodes)[number - 1]; }

bool IsEvent(const TimelineNode& node, const char* name) {
    return DesingerTables::Tests::SameScript(node.doEvent, *DesignerScripts::Timeline::functions().Find(name));
}

void ExpectControl(const TimelineNode& node, bool canUseSkill, const std::string& where) {
    EXPECT_TRUE(IsEvent(node, "SetCasterControlState")) << where;
    ASSERT_EQ(Battle::ParamCount(node.eveParams()), 3u) << where;
    EXPECT_TRUE(ParamAt<bool>(node.eveParams(), 0)) << where;
    EXPECT_TRUE(ParamAt<bool>(node.eveParams(), 1)) << where;
    EXPECT_EQ(ParamAt<bool>(node.eveParams(), 2), canUseSkill) << where;
}
} // namespace

TEST(TimelineTable, RowsInOrderWithTheirDurationsAndNodes) {
    std::vector<std::string> order;
    for (const RowShape& row : kRows) order.push_back(row.id);
    EXPECT_EQ(Timeline::data.Keys(), order);

    std::size_t nodes = 0;
    for (const RowShape& row : kRows) {
        const TimelineModel& model = Timeline::data[row.id];
        EXPECT_EQ(model.id, row.id);
        EXPECT_EQ(model.duration, row.duration) << row.id;
        ASSERT_TRUE(model.nodes) << row.id;
        EXPECT_EQ(model.nodes->size(), row.nodes) << row.id;
        EXPECT_EQ(model.chargeGoBack.atDuration, Battle::TimelineGoTo::Null.atDuration) << row.id;
        EXPECT_EQ(model.chargeGoBack.gotoDuration, Battle::TimelineGoTo::Null.gotoDuration) << row.id;
        nodes += model.nodes->size();
    }
    EXPECT_EQ(nodes, 275u);
}

TEST(TimelineTable, EverySkillRowForbidsSkillsFirstAndAllowsThemAtItsEnd) {
    for (const RowShape& row : kRows) {
        if (row.nodes == 0) continue;
        const auto& nodes = *Timeline::data[row.id].nodes;
        const std::string id = row.id;
        const std::size_t first = id == "吹矢" ? 1 : 0;
        if (first == 1) {
            EXPECT_TRUE(IsEvent(nodes[0], "CancelSkill"));
            EXPECT_EQ(Battle::ParamCount(nodes[0].eveParams()), 0u);
        }
        EXPECT_EQ(nodes[first].timeElapsed, 0.0f) << id;
        ExpectControl(nodes[first], false, id + " opening");
        ExpectControl(nodes.back(), true, id + " closing");
        EXPECT_EQ(nodes.back().timeElapsed, id == "鬼斩" ? 1.89f : row.duration) << id;
        for (const TimelineNode& node : nodes) EXPECT_LE(node.timeElapsed, row.duration) << id;
    }
}

TEST(TimelineTable, RowsUseThirtySevenDistinctEvents) {
    const auto& registry = DesignerScripts::Timeline::functions();
    ASSERT_TRUE(DesingerTables::Tests::AllDistinct(registry)) << "two events share one body";
    std::set<std::string> used;
    for (const auto& [id, model] : Timeline::data)
        for (const TimelineNode& node : *model.nodes)
            for (const std::string& name : registry.Keys())
                if (DesingerTables::Tests::SameScript(node.doEvent, *registry.Find(name))) used.insert(name);
    EXPECT_EQ(used.size(), 37u);
    EXPECT_EQ(used.count("AttackBuff"), 0u);
    EXPECT_EQ(used.count("CastSkill"), 0u);
}

TEST(TimelineTable, NodesKeepTheirStoredOrderNotTheirTimeOrder) {
    // 鬼斩 stores its buff at 1.1 s after two nodes at 1.166 s.
    EXPECT_EQ(NodeOf("鬼斩", 8).timeElapsed, 1.166f);
    EXPECT_EQ(NodeOf("鬼斩", 9).timeElapsed, 1.166f);
    EXPECT_EQ(NodeOf("鬼斩", 10).timeElapsed, 1.1f);
    EXPECT_TRUE(IsEvent(NodeOf("鬼斩", 10), "AddBuffToCaster"));
    EXPECT_EQ(NodeOf("三连斩", 21).timeElapsed, 1.63f);
    EXPECT_TRUE(IsEvent(NodeOf("三连斩", 21), "CasterForceMoveToOrigin"));
}

TEST(TimelineTable, BuffRequestsCarryTheirRowAndNumbers) {
    const auto& hpExtra = ParamAt<Battle::AddBuffInfo>(NodeOf("鬼斩", 10).eveParams(), 0);
    EXPECT_EQ(hpExtra.buffModel.id, "血量额外伤害");
    EXPECT_EQ(hpExtra.addStack, 1);
    EXPECT_EQ(hpExtra.duration, 1.0f);
    EXPECT_TRUE(hpExtra.durationSetTo);
    EXPECT_FALSE(hpExtra.permanent);
    EXPECT_FALSE(hpExtra.caster);
    ASSERT_TRUE(hpExtra.buffParam);
    EXPECT_EQ(*Battle::MapValue<float>(*hpExtra.buffParam, "HpRatio"), 0.5f);
    EXPECT_EQ(*Battle::MapValue<std::int32_t>(*hpExtra.buffParam, "SkillLevel"), 4);
    EXPECT_EQ(*Battle::MapValue<std::string>(*hpExtra.buffParam, "Skill"), "鬼斩");
    EXPECT_THROW(Battle::MapValue<float>(*hpExtra.buffParam, "Count"), Battle::ParamError);

    const auto& afterimage = ParamAt<Battle::AddBuffInfo>(NodeOf("三连斩", 2).eveParams(), 0);
    EXPECT_EQ(afterimage.buffModel.id, "Buff027");
    EXPECT_EQ(afterimage.duration, 3.0f);
    EXPECT_FALSE(afterimage.durationSetTo);

    const auto& renyi = NodeOf("仁义", 4).eveParams();
    EXPECT_TRUE(IsEvent(NodeOf("仁义", 4), "AddBuffToAll"));
    EXPECT_TRUE(ParamAt<Battle::AddBuffInfo>(renyi, 0).permanent);
    const auto& numbers = ParamAt<Battle::ParamMap>(renyi, 1);
    EXPECT_EQ(*Battle::MapValue<std::int32_t>(numbers, "addStack"), 0);
    EXPECT_EQ(*Battle::MapValue<std::int32_t>(numbers, "addStack1"), 1);
    EXPECT_EQ(*Battle::MapValue<std::int32_t>(ParamAt<Battle::ParamMap>(NodeOf("识破", 6).eveParams(), 1),
                                              "duration"),
              0);
    // 格挡 passes two integers that nothing reads.
    EXPECT_EQ(ParamAt<std::int32_t>(NodeOf("格挡", 4).eveParams(), 1), 1);
}

TEST(TimelineTable, LaunchersAndRecordsKeepTheirValues) {
    const auto& halfMoon = NodeOf("半月斩", 11).eveParams();
    const auto& launcher = ParamAt<Battle::BulletLauncher>(halfMoon, 0);
    EXPECT_EQ(launcher.model.id, "半月斩");
    EXPECT_EQ(launcher.speed, 20.0f);
    EXPECT_EQ(launcher.duration, 3.0f);
    EXPECT_TRUE(launcher.useFireDegreeForever);
    EXPECT_FALSE(launcher.tween);
    EXPECT_FALSE(launcher.targetFunc);
    EXPECT_EQ(ParamAt<std::int32_t>(halfMoon, 1), 3);

    const auto& shuriken = ParamAt<Battle::BulletLauncher>(NodeOf("手里剑", 9).eveParams(), 0);
    EXPECT_EQ(shuriken.fireDegree, -16.0f);
    EXPECT_EQ(shuriken.firePosition, glm::vec3(0.6f, 0.0f, 0.0f));
    EXPECT_TRUE(shuriken.tween);
    EXPECT_TRUE(shuriken.targetFunc);
    EXPECT_EQ(ParamAt<std::string>(NodeOf("手里剑", 9).eveParams(), 1), "Bullet");

    const auto& area = *ParamAt<Battle::AoeLauncherRef>(NodeOf("燕返", 5).eveParams(), 0);
    EXPECT_EQ(area.model.id, "吞噬子弹");
    EXPECT_EQ(area.position, glm::vec3(0.0f, 0.88f, 0.0f));
    EXPECT_EQ(area.radius, 6.5f);
    EXPECT_EQ(area.duration, 0.5f);
    ASSERT_TRUE(area.tweenParam && area.param);
    EXPECT_EQ(area.tweenParam->size(), 0u);

    const auto& change = *ParamAt<Battle::ChaResourceRef>(NodeOf("禁忌力量", 5).eveParams(), 0);
    EXPECT_TRUE(change.SameAs(Battle::ChaResource(-6, 0, 0)));

    const auto& sight = NodeOf("三连斩", 8).eveParams();
    EXPECT_EQ(ParamAt<glm::vec3>(sight, 1), glm::vec3(0.0f));
    EXPECT_EQ(ParamAt<float>(sight, 2), 0.0f);
    EXPECT_TRUE((*sight)[3].IsNull());
    EXPECT_EQ(ParamAt<std::string>(sight, 4), "Attack");

    EXPECT_EQ(ParamAt<float>(NodeOf("拔刀斩", 8).eveParams(), 0), 0.05f);
    EXPECT_TRUE(ParamAt<bool>(NodeOf("拔刀斩", 8).eveParams(), 1));
    EXPECT_EQ(ParamAt<Battle::DamageEffect>(NodeOf("卸甲", 6).eveParams(), 0).hitFx, "");
    EXPECT_EQ(ParamAt<std::string>(NodeOf("飞针", 5).eveParams(), 0), "飞针");
}

TEST(SkillTable, EverySkillSharesTheNodesOfItsTimeline) {
    const std::vector<std::string> expected = {
        "劈砍", "三连斩", "飞针",   "半月斩", "燕返",   "蓄势猛冲", "鬼斩",   "苦无",   "拔刀斩", "手里剑", "舍身",
        "佯攻", "翻滚",   "招架",   "紧急包扎", "禁忌力量", "坚毅",   "仁义",   "鬼神之力", "盾甲",   "影子模仿", "以逸待劳",
        "卸甲", "识破",   "补气散", "养颜丹", "强力丸", "凝神露", "壮骨酒", "洗髓膏", "格挡",   "基础群攻", "吹矢"};
    EXPECT_EQ(Skill::data.Keys(), expected);
    for (const auto& [id, skill] : Skill::data) {
        const TimelineModel& row = Timeline::data[id];
        EXPECT_EQ(skill.id, id);
        EXPECT_EQ(skill.effect.id, id);
        EXPECT_EQ(skill.effect.duration, row.duration) << id;
        EXPECT_EQ(skill.effect.nodes, row.nodes) << id << " copies its node array";
        EXPECT_FALSE(skill.buff) << id;
    }
    EXPECT_FALSE(Skill::data.Contains("Null"));
    EXPECT_FALSE(Skill::data.Contains("基础治疗"));
    EXPECT_THROW(Skill::data["清心"], DesingerTables::MissingRowError);
}

TEST(SkillTable, TheBattleReadsTheseTablesFromTheStart) {
    EXPECT_EQ(&Battle::DesignRows::Skill("鬼斩"), &Skill::data["鬼斩"]);
    EXPECT_EQ(&Battle::DesignRows::Timeline("Null"), &Timeline::data["Null"]);
    EXPECT_EQ(&Battle::DesignRows::Buff("护盾"), &DesingerTables::Buff::data["护盾"]);
    EXPECT_EQ(Battle::DesignRows::AnimSet("Actor"), DesingerTables::UnitAnimInfo::data["Actor"]);
    EXPECT_FALSE(Battle::DesignRows::HasSkill("基础治疗"));
    // A skill learned from its id copies the timeline row of that id.
    EXPECT_EQ(Battle::SkillModel("佯攻", "佯攻").effect.nodes, Timeline::data["佯攻"].nodes);
}
