/*
 * Checks the built timeline and skill tables against the values their rows must hold. A node's
 * event is identified by comparing it with the registered functions, and its arguments are read by
 * position and type. Some tests sweep a whole table for rules on ids, times and control nodes;
 * others pin single nodes of chosen rows. The skill tests at the end check that skills share node
 * arrays with their timelines and that the battle hands out these same rows.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <set>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/Bullet/BulletLauncher.h"
#include "Script/Battle/Records/ChaResource.h"
#include "Script/Battle/Records/DamageEffect.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/DesignerScripts/Timeline.h"
#include "Script/DesingerTables/Buff.h"
#include "Script/DesingerTables/UnitAnimInfo.h"
#include "Script/DesingerTables/Skill.h"
#include "Script/DesingerTables/Timeline.h"
#include "Tests/Script/DesingerTables/ScriptIdentity.h"

using Battle::ParamAt;
using Battle::TimelineModel;
using Battle::TimelineNode;
using DesingerTables::Skill;
using DesingerTables::Timeline;

namespace {
// number counts from 1, so number 8 reads nodes[7]. The index is not checked: number must lie
// between 1 and the row's node count.
const TimelineNode& NodeOf(const char* id, std::size_t number) { return (*Timeline::data[id].nodes)[number - 1]; }

// The result of Find is dereferenced at once, so name has to be a registered key.
bool IsEvent(const TimelineNode& node, const char* name) {
    return DesingerTables::Tests::SameScript(node.doEvent, *DesignerScripts::Timeline::functions().Find(name));
}

// Expects the arguments true, true and canUseSkill. The count is asserted before they are read by
// index; a failed ASSERT leaves this helper only, and the calling test goes on.
void ExpectControl(const TimelineNode& node, bool canUseSkill, const std::string& where) {
    EXPECT_TRUE(IsEvent(node, "SetCasterControlState")) << where;
    ASSERT_EQ(Battle::ParamCount(node.eveParams()), 3u) << where;
    EXPECT_TRUE(ParamAt<bool>(node.eveParams(), 0)) << where;
    EXPECT_TRUE(ParamAt<bool>(node.eveParams(), 1)) << where;
    EXPECT_EQ(ParamAt<bool>(node.eveParams(), 2), canUseSkill) << where;
}
} // namespace

TEST(TimelineTable, EveryRowIsKeyedByItsIdAndKeepsItsNodesWithinItsDuration) {
    ASSERT_TRUE(Timeline::data.Contains("Null"));
    EXPECT_EQ(Timeline::data["Null"].duration, 0.0f);
    EXPECT_TRUE(Timeline::data["Null"].nodes->empty());
    for (const auto& [id, model] : Timeline::data) {
        EXPECT_EQ(model.id, id);
        ASSERT_TRUE(model.nodes) << id;
        EXPECT_GE(model.duration, 0.0f) << id;
        // No row may set a jump of its own: both fields have to match TimelineGoTo::Null.
        EXPECT_EQ(model.chargeGoBack.atDuration, Battle::TimelineGoTo::Null.atDuration) << id;
        EXPECT_EQ(model.chargeGoBack.gotoDuration, Battle::TimelineGoTo::Null.gotoDuration) << id;
        for (const TimelineNode& node : *model.nodes) {
            EXPECT_GE(node.timeElapsed, 0.0f) << id;
            // A node may sit exactly on the end of its row, as a closing node often would.
            EXPECT_LE(node.timeElapsed, model.duration) << id;
        }
    }
}

// A skill's timeline bars the caster's skills from its first moment (after an optional cancel of the
// running one) and allows them again with its latest node.
TEST(TimelineTable, EverySkillRowForbidsSkillsFirstAndAllowsThemAtItsEnd) {
    for (const auto& [id, model] : Timeline::data) {
        const auto& nodes = *model.nodes;
        // A row without nodes, such as Null, has no opening or closing, and back() below needs at
        // least one node.
        if (nodes.empty()) continue;
        std::size_t first = 0;
        // Steps over leading CancelSkill nodes. If a row held nothing else, first would reach
        // nodes.size(), and the ASSERT_LT below stops the test before that index is used.
        while (first < nodes.size() && IsEvent(nodes[first], "CancelSkill")) {
            EXPECT_EQ(nodes[first].timeElapsed, 0.0f) << id;
            EXPECT_EQ(Battle::ParamCount(nodes[first].eveParams()), 0u) << id;
            ++first;
        }
        ASSERT_LT(first, nodes.size()) << id;
        EXPECT_EQ(nodes[first].timeElapsed, 0.0f) << id;
        ExpectControl(nodes[first], false, id + " opening");
        ExpectControl(nodes.back(), true, id + " closing");
        // Being last in the array does not prove being latest, because rows are not sorted by
        // time, so each node's time is compared with the last one's.
        for (const TimelineNode& node : nodes) EXPECT_LE(node.timeElapsed, nodes.back().timeElapsed) << id;
    }
    // The one row whose closing node comes before its end.
    EXPECT_EQ(Timeline::data["鬼斩"].nodes->back().timeElapsed, 1.89f);
    EXPECT_EQ(Timeline::data["鬼斩"].duration, 1.9f);
}

TEST(TimelineTable, EveryNodeRunsARegisteredEvent) {
    const auto& registry = DesignerScripts::Timeline::functions();
    // With two keys on one body, the search below would match both and keep the later key, which
    // could name the wrong event.
    ASSERT_TRUE(DesingerTables::Tests::AllDistinct(registry)) << "two events share one body";
    std::set<std::string> used;
    for (const auto& [id, model] : Timeline::data)
        for (std::size_t i = 0; i < model.nodes->size(); ++i) {
            const TimelineNode& node = (*model.nodes)[i];
            std::string name;
            for (const std::string& key : registry.Keys())
                if (DesingerTables::Tests::SameScript(node.doEvent, *registry.Find(key))) name = key;
            EXPECT_FALSE(name.empty()) << id << " node " << i + 1 << " runs no registered event";
            used.insert(name);
        }
    // used holds the names matched above, so a count of 0 means that no node of the table runs
    // that event.
    EXPECT_EQ(used.count("AttackBuff"), 0u);
    EXPECT_EQ(used.count("CastSkill"), 0u);
}

// Tests that pick nodes by number depend on this order: sorted by time, node 10 of 鬼斩 would move
// ahead of nodes 8 and 9.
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
    // A request that cannot be met throws; it does not come back as an empty result.
    EXPECT_THROW(Battle::MapValue<float>(*hpExtra.buffParam, "Count"), Battle::ParamError);

    const auto& afterimage = ParamAt<Battle::AddBuffInfo>(NodeOf("三连斩", 2).eveParams(), 0);
    EXPECT_EQ(afterimage.buffModel.id, "Buff027");
    EXPECT_EQ(afterimage.duration, 3.0f);
    // Both settings of durationSetTo are covered: true in the 鬼斩 request above, false here.
    EXPECT_FALSE(afterimage.durationSetTo);

    const auto& renyi = NodeOf("仁义", 4).eveParams();
    EXPECT_TRUE(IsEvent(NodeOf("仁义", 4), "AddBuffToAll"));
    EXPECT_TRUE(ParamAt<Battle::AddBuffInfo>(renyi, 0).permanent);
    // addStack and addStack1 are separate keys with different values, so reading one for the other
    // shows up.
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
    // This launcher leaves tween and targetFunc unset, while the 手里剑 launcher below sets both.
    EXPECT_FALSE(launcher.tween);
    EXPECT_FALSE(launcher.targetFunc);
    EXPECT_EQ(ParamAt<std::int32_t>(halfMoon, 1), 3);

    const auto& shuriken = ParamAt<Battle::BulletLauncher>(NodeOf("手里剑", 9).eveParams(), 0);
    EXPECT_EQ(shuriken.fireDegree, -16.0f);
    EXPECT_EQ(shuriken.firePosition, glm::vec3(0.6f, 0.0f, 0.0f));
    EXPECT_TRUE(shuriken.tween);
    EXPECT_TRUE(shuriken.targetFunc);
    EXPECT_EQ(ParamAt<std::string>(NodeOf("手里剑", 9).eveParams(), 1), "Bullet");

    // The argument holds a reference to the area launcher, unlike the bullet launchers above,
    // which are read as values; hence the extra dereference. The resource change below works the
    // same way.
    const auto& area = *ParamAt<Battle::AoeLauncherRef>(NodeOf("燕返", 5).eveParams(), 0);
    EXPECT_EQ(area.model.id, "吞噬子弹");
    EXPECT_EQ(area.position, glm::vec3(0.0f, 0.88f, 0.0f));
    EXPECT_EQ(area.radius, 6.5f);
    EXPECT_EQ(area.duration, 0.5f);
    ASSERT_TRUE(area.tweenParam && area.param);
    // Having no tween values still means a list that is present with size 0, not a null one.
    EXPECT_EQ(area.tweenParam->size(), 0u);

    const auto& change = *ParamAt<Battle::ChaResourceRef>(NodeOf("禁忌力量", 5).eveParams(), 0);
    EXPECT_TRUE(change.SameAs(Battle::ChaResource(-6, 0, 0)));

    const auto& sight = NodeOf("三连斩", 8).eveParams();
    EXPECT_EQ(ParamAt<glm::vec3>(sight, 1), glm::vec3(0.0f));
    EXPECT_EQ(ParamAt<float>(sight, 2), 0.0f);
    // A null is stored to hold the fourth place, which keeps "Attack" at index 4.
    EXPECT_TRUE((*sight)[3].IsNull());
    EXPECT_EQ(ParamAt<std::string>(sight, 4), "Attack");

    EXPECT_EQ(ParamAt<float>(NodeOf("拔刀斩", 8).eveParams(), 0), 0.05f);
    EXPECT_TRUE(ParamAt<bool>(NodeOf("拔刀斩", 8).eveParams(), 1));
    EXPECT_EQ(ParamAt<Battle::DamageEffect>(NodeOf("卸甲", 6).eveParams(), 0).hitFx, "");
    EXPECT_EQ(ParamAt<std::string>(NodeOf("飞针", 5).eveParams(), 0), "飞针");
}

TEST(SkillTable, EverySkillSharesTheNodesOfItsTimeline) {
    ASSERT_GT(Skill::data.size(), 0u);
    for (const auto& [id, skill] : Skill::data) {
        const TimelineModel& row = Timeline::data[id];
        ASSERT_TRUE(Timeline::data.Contains(id)) << id << " has no timeline row";
        EXPECT_EQ(skill.id, id);
        EXPECT_EQ(skill.effect.id, id);
        EXPECT_EQ(skill.effect.duration, row.duration) << id;
        // Compares the pointers, not the contents: equal nodes in an array of the skill's own
        // would fail.
        EXPECT_EQ(skill.effect.nodes, row.nodes) << id << " copies its node array";
        EXPECT_FALSE(skill.buff) << id;
    }
    // Null is a timeline row without a skill. Contains answers false for an absent id, while the
    // index operator throws.
    EXPECT_FALSE(Skill::data.Contains("Null"));
    EXPECT_FALSE(Skill::data.Contains("基础治疗"));
    EXPECT_THROW(Skill::data["清心"], DesingerTables::MissingRowError);
}

TEST(SkillTable, TheBattleReadsTheseTablesFromTheStart) {
    // Comparing addresses proves that the battle returns the table's own row and not an equal
    // copy. The animation set below is compared with == on what is returned.
    EXPECT_EQ(&Battle::DesignRows::Skill("鬼斩"), &Skill::data["鬼斩"]);
    EXPECT_EQ(&Battle::DesignRows::Timeline("Null"), &Timeline::data["Null"]);
    EXPECT_EQ(&Battle::DesignRows::Buff("护盾"), &DesingerTables::Buff::data["护盾"]);
    EXPECT_EQ(Battle::DesignRows::AnimSet("Actor"), DesingerTables::UnitAnimInfo::data["Actor"]);
    EXPECT_FALSE(Battle::DesignRows::HasSkill("基础治疗"));
    // A skill learned from its id copies the timeline row of that id.
    EXPECT_EQ(Battle::SkillModel("佯攻", "佯攻").effect.nodes, Timeline::data["佯攻"].nodes);
}
