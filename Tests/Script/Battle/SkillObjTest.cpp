/*
 * Checks how a learned skill derives its power cost, cast time and damage from its config and
 * level. The config has to be registered before the skill object is built. Cost and time each have
 * a current value and an origin value, which the growth, update and reset calls move separately.
 */
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;

class SkillObjTest : public BattleFixture {};

TEST_F(SkillObjTest, LevelsClampIntoTheConfigArraysAndTimesNeverGoNegative) {
    AddSkillConfig("短", {3, 4, 5}, {0.5f, -0.5f}, {0, 0}, {0, 0});
    AddSkillConfig("空", {}, {}, {0, 0}, {0, 0});
    timelineRows["短"] = timelineRows["空"] = TimelineModel();
    struct Case {
        const char* id;
        int level;
        int cost;
        float time;
    };
    // Level 5 takes the last cost, 5, and the last time, -0.5, which is raised to 0. Level 0 takes
    // the first entries. Empty arrays give a cost of 1 and a time of 1.
    const Case cases[] = {{"短", 5, 5, 0.0f}, {"短", 0, 3, 0.5f}, {"短", 2, 4, 0.0f}, {"空", 3, 1, 1.0f}};
    for (const Case& c : cases) {
        const SkillObj skill(SkillModel(c.id, TimelineModel()), c.level);
        EXPECT_EQ(skill.cost()->power, c.cost) << c.id << " level " << c.level;
        EXPECT_EQ(skill.condition()->power, c.cost);
        EXPECT_NE(skill.cost(), skill.condition()) << "two separate records";
        EXPECT_FLOAT_EQ(skill.time, c.time);
        EXPECT_FLOAT_EQ(skill.originTime(), c.time);
    }
}

TEST_F(SkillObjTest, CostGrowthStopsAtItsLimitAndOriginCostFollowsIt) {
    struct Case {
        glm::ivec2 add;
        std::vector<int> costs;
    };
    // The pair is step and limit: from 3, steps of 1 stop after three raises at 6, and steps of -1
    // after two at 1. Listeners hear only the real changes.
    const Case cases[] = {{{1, 3}, {4, 5, 6, 6, 6}}, {{-1, 2}, {2, 1, 1, 1, 1}}};
    for (const Case& c : cases) {
        AddSkillConfig("涨", {3}, {1.0f}, c.add, {0, 0});
        SkillObj skill(SkillModel("涨", TimelineModel()));
        int raised = 0;
        skill.SubscribeCostChanged([&raised](SkillObj&) { ++raised; });
        std::vector<int> seen;
        for (int i = 0; i < 5; ++i) {
            skill.UpdateCostWithAdd();
            seen.push_back(skill.cost()->power);
            EXPECT_EQ(skill.condition()->power, skill.cost()->power);
        }
        EXPECT_EQ(seen, c.costs);
        EXPECT_EQ(raised, std::abs(c.add.y));
        skill.UpdateCost(9);
        skill.OriginCost();
        EXPECT_EQ(skill.cost()->power, c.costs.back()) << "origin is the grown cost";
    }
}

TEST_F(SkillObjTest, CastTimeGrowsWhileBelowItsCapAndOriginTimeDropsTheGrowth) {
    AddSkillConfig("慢", {1}, {1.0f}, {0, 0}, {1, 3});
    SkillObj skill(SkillModel("慢", TimelineModel()));
    std::vector<float> times;
    for (int i = 0; i < 3; ++i) {
        skill.UpdateAddTime();
        times.push_back(skill.time);
    }
    // Here the 3 caps the time itself, not the amount added as with costs, so 1 grows to 3 in two
    // calls.
    EXPECT_EQ(times, (std::vector<float>{2.0f, 3.0f, 3.0f}));
    skill.OriginTime();
    EXPECT_FLOAT_EQ(skill.time, 1.0f);
    skill.UpdateOriginTime(-2.0f);
    EXPECT_FLOAT_EQ(skill.time, 0.0f);
}

TEST_F(SkillObjTest, DamageNumbersTruncateTowardZero) {
    Config::SkillAsset& config = AddSkillConfig("数", {1}, {1.0f}, {0, 0}, {0, 0});
    config.SetDesc("{2.9/1/1/1} 与 {-2.9/1/1/1}");
    const SkillObj skill(SkillModel("数", TimelineModel()));
    EXPECT_EQ(skill.GetDamage(0), 2);
    // Rounding down would give -3.
    EXPECT_EQ(skill.GetDamage(1), -2);
}

TEST_F(SkillObjTest, LearningUnderTheShortBladeCutsASecondOfCastTime) {
    BuildBoard();
    AddSkillConfig("慢", {1}, {0.6f}, {0, 0}, {0, 0});
    timelineRows["慢"] = TimelineModel();
    // The buff has to be on the fighter before the skill is learned. The cut leaves 0.6 - 1 =
    // -0.4, which is raised to 0 for both times.
    left->AddBuff(AddBuffInfo(PlainBuff("童子切", 1), Obj(left), Obj(left), 1, 1.0f, true, true));
    left->LearnSkill(SkillModel("慢", TimelineModel()), 1);
    EXPECT_FLOAT_EQ(left->GetSkillById("慢")->time, 0.0f);
    EXPECT_FLOAT_EQ(left->GetSkillById("慢")->originTime(), 0.0f);
    EXPECT_EQ(left->GetSkillById("无"), nullptr);
}
