/*
 * Calls the buff events of a timeline directly and checks who ends up carrying a buff, with how
 * many stacks and for how long, plus a few events that heal, cancel other runs or offer a
 * follow-up skill. The buff request in the parameters is a template without caster or target, and
 * the event completes it for each fighter it reaches. Numbers come from the skill's text at its
 * level, so those tests set that text before they build the run. Several events treat the player's
 * side and the enemies differently, and the tests run them from both.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesignerScripts/Timeline.h"
#include "Script/DesignerScripts/Timeline/BuffEvents.h"
#include "Engine/Core/Random.h"
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;
using DesignerScripts::BuffEvents;

namespace {
class TimelineBuffEventsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        slash = Learn(left, "劈砍");
    }
    // The timeline's id names the skill. With no skill passed the run carries an empty source, and
    // the id is all an event has to go by.
    TimelineObjRef RunOf(ChaState* caster, const std::string& id = "劈砍", SkillObjRef skill = nullptr) {
        return std::make_shared<TimelineObj>(TimelineModel(id, {}, 1.0f, TimelineGoTo::Null), caster->Self(),
                                             skill ? Engine::Any(skill) : Engine::Any());
    }
    static Params Request(const std::string& id, int maxStack = 99) {
        return MakeParams({AddBuffInfo(PlainBuff(id, maxStack), nullptr, nullptr, 1, 1.0f)});
    }
    // A set drops order and repeats: it shows who carries the buff, not how often it was added.
    std::set<std::string> Carriers(const std::string& id) {
        std::set<std::string> names;
        for (ChaState* cs : {player, left, right, boss, claw})
            if (cs->HasBuff(id)) names.insert(cs->GetGameObject().Name());
        return names;
    }
    SkillObjRef slash;
};
} // namespace

TEST_F(TimelineBuffEventsTest, EachAddEventReachesItsTargets) {
    using Event = void (*)(const TimelineObjRef&, const Params&);
    struct Case {
        const char* label;
        Event event;
        const char* caster;
        std::set<std::string> expected;
    };
    // The skill hand decides the target as it does for attacks: left faces the enemy body, right a
    // limb, and a body faces nobody.
    const Case cases[] = {
        {"allys", &BuffEvents::AddBuffToAllys, "left", {"player", "left", "right"}},
        {"enemys", &BuffEvents::AddBuffToEnemys, "left", {"boss", "claw"}},
        {"enemy", &BuffEvents::AddBuffToEnemy, "left", {"boss"}},
        {"enemy hands", &BuffEvents::AddbuffToEnemyHands, "left", {"claw"}},
        {"hands", &BuffEvents::AddBuffToHands, "left", {"left", "right"}},
        {"body", &BuffEvents::AddBuffToSelfBody, "right", {"player"}},
        {"left hand faces the body", &BuffEvents::AddBuffToSkillHand, "left", {"boss"}},
        {"right hand faces a limb", &BuffEvents::AddBuffToSkillHand, "right", {"claw"}},
        {"a body faces nothing", &BuffEvents::AddBuffToSkillHand, "player", {}},
    };
    for (const Case& c : cases) {
        // Buffs stay on the fighters from case to case, so each case uses an id of its own to see
        // its own carriers.
        const std::string id = std::string("标记-") + c.label;
        c.event(RunOf(SceneVariants::GetActor(c.caster)), Request(id));
        EXPECT_EQ(Carriers(id), c.expected) << c.label;
    }
    right->dead = true;
    BuffEvents::AddBuffToAllys(RunOf(left), Request("生者"));
    EXPECT_EQ(Carriers("生者"), (std::set<std::string>{"player", "left"})) << "the dead get nothing";
}

TEST_F(TimelineBuffEventsTest, AddBuffToAllTakesStacksForEachSideFromTheSkill) {
    // 劈砍 at level 1: placeholder 0 is 10, placeholder 1 is 2.
    const AddBuffInfo shield(PlainBuff("盾", 99), nullptr, nullptr, 1, 3.0f, true, true);
    // The request itself asks for one stack, yet without the map of numbers no fighter gets even
    // that.
    BuffEvents::AddBuffToAll(RunOf(left), MakeParams({shield}));
    EXPECT_TRUE(Carriers("盾").empty()) << "nothing without the number map";

    // The map's value is the index of a placeholder, not a stack count: 0 points at the 10, which
    // replaces the request's single stack. With no addStack1, both sides use it.
    BuffEvents::AddBuffToAll(RunOf(left), MakeParams({shield, ParamMap{{"addStack", 0}}}));
    for (ChaState* cs : {player, left, right, boss, claw}) EXPECT_EQ(BuffStack(cs, "盾"), 10) << cs->GetGameObject().Name();

    const AddBuffInfo ward(PlainBuff("护", 99), nullptr, nullptr, 1, 3.0f, true, true);
    // addStack1 gives the enemies a placeholder of their own: index 1, so 2 stacks, while the
    // caster's side keeps 10.
    BuffEvents::AddBuffToAll(RunOf(left), MakeParams({ward, ParamMap{{"addStack", 0}, {"addStack1", 1}}}));
    EXPECT_EQ(BuffStack(right, "护"), 10);
    EXPECT_EQ(BuffStack(boss, "护"), 2);
    EXPECT_EQ(BuffStack(claw, "护"), 2);
    EXPECT_EQ(boss->GetBuffById("护").front()->caster, left->Self());
}

TEST_F(TimelineBuffEventsTest, ScaleDamageFactorFollowsTheRollBands) {
    AddSkillConfig("舍身", {1}, {0.0f}, {0, 0}, {0, 0}).SetDesc("{0/0/0/0}{30/30/30/30}{10/10/10/10}");
    buffRows["倍率伤害"] = PlainBuff("倍率伤害", 1);
    std::set<int> seen;
    // Tries seeds until each of the three bands has come up; the limit keeps a band that cannot be
    // reached from looping forever.
    for (std::uint64_t seed = 1; seed < 400 && seen.size() < 3; ++seed) {
        Engine::Random::Global().Seed(seed);
        // The roll is drawn here to learn it, and the generator is seeded again below so that the
        // event draws the same one. This holds as long as the event's first draw uses the same
        // range.
        const int roll = Engine::Random::Global().Range(0, 100);
        // The bands take in their upper ends: 10 still gives 4, 11 to 30 give 2, and 31 or more
        // gives 1. The limits 10 and 30 are the third and second numbers of the text.
        const int expected = roll <= 10 ? 4 : roll <= 30 ? 2 : 1;
        Engine::Random::Global().Seed(seed);
        // The buff of the previous seed would otherwise still be carried and confuse the count of
        // one.
        left->buffs.clear();
        BuffEvents::AddScaleDamageBuffToCaster(RunOf(left, "舍身"), EmptyParams());
        const auto carried = left->GetBuffById("倍率伤害");
        ASSERT_EQ(carried.size(), 1u);
        EXPECT_EQ(*MapValue<std::int32_t>(carried.front()->buffParam, "ScaleDamage"), expected) << "roll " << roll;
        EXPECT_FLOAT_EQ(carried.front()->duration, 1.0f);
        seen.insert(expected);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4}));
}

TEST_F(TimelineBuffEventsTest, SkillBuffsLastTheSkillsFirstNumber) {
    AddSkillConfig("招架", {1}, {0.0f}, {0, 0}, {0, 0}).SetDesc("{2.5/3/3.5/4}");
    buffRows["招架"] = PlainBuff("招架", 1);
    // Nobody has learned this skill, so it is built at level 1 and passed in; level 1 selects the
    // first number, 2.5.
    auto skill = std::make_shared<SkillObj>(SkillModel("招架", TimelineModel()), 1);
    BuffEvents::AddSkillBuffToAllys(RunOf(left, "招架", skill), EmptyParams());
    EXPECT_EQ(Carriers("招架"), (std::set<std::string>{"player", "left", "right"}));
    EXPECT_FLOAT_EQ(right->GetBuffById("招架").front()->duration, 2.5f) << "not truncated";
}

TEST_F(TimelineBuffEventsTest, LowHealthHealQueuesTheTruncatedSkillValue) {
    AddSkillConfig("紧急包扎", {1}, {0.0f}, {0, 0}, {0, 0}).SetDesc("{12.8/14/16/18}");
    auto skill = std::make_shared<SkillObj>(SkillModel("紧急包扎", TimelineModel()), 1);
    right->resource->hp = 6;  // 20% of 30, below the body's full health
    // Anything queued while the board was built would break the count of one below.
    SceneVariants::damageManager->damageInfos.clear();
    BuffEvents::AddLowHpHeal(RunOf(left, "紧急包扎", skill), EmptyParams());
    ASSERT_EQ(SceneVariants::damageManager->damageInfos.size(), 1u);
    const DamageInfo& heal = *SceneVariants::damageManager->damageInfos.front();
    EXPECT_EQ(heal.defender, right->Self());
    // 12.8 is cut to 12, not rounded to 13, and the minus sign makes it a heal. Durations, by
    // contrast, keep their fraction.
    EXPECT_EQ(heal.damage, Damage(-12, 0, 0));
    EXPECT_TRUE(heal.isHeal());
    EXPECT_FLOAT_EQ(heal.criticalRate, 0.0f);
    // The event just queues the heal; a step has to pass before health moves from 6 to 18.
    Step();
    EXPECT_EQ(right->resource->hp, 18);
}

TEST_F(TimelineBuffEventsTest, CancelSkillEndsOtherRunsOnlyForThePlayersSide) {
    for (ChaState* caster : {left, claw}) {
        auto other = std::make_shared<TimelineObj>(TimelineModel("其他", {}, 5.0f, TimelineGoTo::Null), caster->Self(),
                                                   Engine::Any());
        // The other run has to be with the runner for the event to find it. The cancelling run is
        // not added, and its own time must stay at 0.
        ASSERT_TRUE(runner().AddTimeline(other));
        const TimelineObjRef cancel = RunOf(caster, "吹矢");
        BuffEvents::CancelSkill(cancel, EmptyParams());
        const bool playerSide = caster == left;
        // The run is not deleted on the spot: its clock jumps to 999, far past its 5 seconds, so
        // it counts as finished. For the enemy it stays at 0.
        EXPECT_EQ(other->timeElapsed, playerSide ? 999.0f : 0.0f) << caster->GetGameObject().Name();
        EXPECT_EQ(caster->unitMove->canMove, !playerSide) << caster->GetGameObject().Name();
        EXPECT_EQ(cancel->timeElapsed, 0.0f);
        runner().RemoveTimelines(caster->Self());
    }
}

TEST_F(TimelineBuffEventsTest, FollowUpsReachThePromptOnlyOnThePlayersSide) {
    // The prompt needs its layer before a follow-up can be offered.
    AddTipLayer();
    BuffEvents::ShowQTE(RunOf(claw), MakeParams({std::string("追击"), 2}));
    EXPECT_TRUE(QTEPanel::Offers().empty()) << "an enemy is offered nothing";
    BuffEvents::ShowQTE(RunOf(left), MakeParams({std::string("追击"), 2}));
    ASSERT_EQ(QTEPanel::Offers().size(), 1u);
    EXPECT_EQ(QTEPanel::Offers().front().skilling, "劈砍");
    EXPECT_EQ(QTEPanel::Offers().front().skill, "追击");
    EXPECT_EQ(QTEPanel::Offers().front().level, 2);

    // An enemy's follow-up after its cast is appended instead, and runs once the cast has started.
    BuffModel chain = PlainBuff("技能追加技能", 1);
    // The first name is the skill whose cast sets off the chain, the second is the follow-up.
    chain.onCastParams = MakeParams({std::string("劈砍"), std::string("追击")});
    claw->AddBuff(AddBuffInfo(chain, claw->Self(), claw->Self(), 1, 1.0f, true, true));
    const SkillObjRef clawSlash = Learn(claw, "劈砍");
    // The outer run carries claw's learned skill, and the event casts the skill named in its
    // parameters, which is where the carried buff comes in.
    DesignerScripts::Timeline::CastSkill(RunOf(claw, "技能条", clawSlash), MakeParams({std::string("劈砍")}));
    Step(30);
    // Still the one offer made for left, so the enemy's follow-up did not go through the prompt;
    // its first event in the log shows that it ran.
    EXPECT_EQ(QTEPanel::Offers().size(), 1u);
    EXPECT_NE(std::find(EventLog().begin(), EventLog().end(), "追击@0"), EventLog().end());
}
