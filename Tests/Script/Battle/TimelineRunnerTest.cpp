/*
 * Checks how the runner accepts timelines, moves them forward and fires their nodes. A step is
 * 0.02 s times the timeline's own scale, and the nodes whose time falls within the stretch just
 * covered fire in that step. Most nodes write a label to the event log, so a test compares the log
 * with the labels it expects, in order. Stagger, death, charging, pause and the end of the battle
 * each change that flow in their own way.
 */
#include <functional>
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Timeline/TimelineObj.h"

using namespace BattleTest;

class TimelineRunnerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }
    TimelineModel Model(const std::string& id, std::vector<std::pair<float, std::string>> nodes, float duration) {
        std::vector<TimelineNode> built;
        // Nodes are kept in the order given and not sorted by time, which the order test relies
        // on.
        for (auto& [time, label] : nodes) built.emplace_back(time, LogEvent(label), nullptr);
        return TimelineModel(id, std::move(built), duration, TimelineGoTo::Null);
    }
};

TEST_F(TimelineRunnerTest, OneTimelinePerCasterUnlessForced) {
    EXPECT_TRUE(runner().AddTimeline(Model("a", {}, 1.0f), Obj(left), Engine::Any()));
    EXPECT_FALSE(runner().AddTimeline(Model("b", {}, 1.0f), Obj(left), Engine::Any()));
    EXPECT_EQ(runner().timelines.size(), 1u);
    auto free1 = std::make_shared<TimelineObj>(Model("c", {}, 1.0f), nullptr, Engine::Any());
    auto free2 = std::make_shared<TimelineObj>(Model("d", {}, 1.0f), nullptr, Engine::Any());
    EXPECT_TRUE(runner().AddTimeline(free1));
    EXPECT_TRUE(runner().AddTimeline(free2)) << "caster-less timelines are always accepted";

    const SkillObjRef slash = Learn(left, "劈砍");
    // A null caster removes the caster-less timelines, so that the final check can find the runner
    // empty.
    runner().RemoveTimelines(nullptr);
    runner().RemoveTimelines(Obj(left));
    ASSERT_TRUE(runner().AddTimeline(Model("劈砍", {}, 1.0f), Obj(left), Engine::Any()));
    // The source passed here is the skill whose timeline is already running, so forcing the new
    // one in leaves that one alone.
    runner().AddTimelineForce(Model("技能条", {}, 1.0f), Obj(left), Engine::Any(slash));
    EXPECT_EQ(runner().GetCasterTimelines(Obj(left), "").size(), 2u) << "a timeline of the source's id stays";
    EXPECT_FALSE(runner().AddTimeline(Model("e", {}, 1.0f), Obj(left), Engine::Any()));
    runner().RemoveTimelines(Obj(left));
    EXPECT_TRUE(runner().timelines.empty());
}

TEST_F(TimelineRunnerTest, NodesFireInArrayOrderAndStaggeredNodesAreLost) {
    runner().AddTimeline(Model("t", {{0.03f, "late"}, {0.025f, "early"}, {0.05f, "third"}, {0.09f, "fourth"}}, 0.2f),
                         Obj(left), Engine::Any());
    // Both nodes fall in the second step, from 0.02 to 0.04, and fire in array order although the
    // second one is due earlier.
    Step(2);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"late", "early"}));
    left->isIn硬直 = true;
    // This step covers 0.04 to 0.06 while the caster is staggered. Time still moves on, so the
    // node at 0.05 is passed without firing and does not come later.
    Step();
    left->isIn硬直 = false;
    Step(2);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"late", "early", "fourth"}));
}

TEST_F(TimelineRunnerTest, ANodeThatStaggersOrKillsItsOwnCasterStopsTheLaterNodesOfTheSameStep) {
    // Three nodes crossed in one step; the middle one acts on a fighter, then the step goes on.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> fired;
    };
    const std::vector<Case> cases = {
        {"stagger self", [&] { left->isIn硬直 = true; }, {"first", "acts"}},
        {"dead self", [&] { left->dead = true; }, {"first", "acts"}},
        {"stagger another", [&] { right->isIn硬直 = true; }, {"first", "acts", "last"}},
    };
    for (const Case& c : cases) {
        left->isIn硬直 = left->dead = right->isIn硬直 = false;
        EventLog().clear();
        // The previous case's timeline lasts 1 s and is still running; left in place, it would
        // make the runner refuse the next one.
        runner().RemoveTimelines(Obj(left));
        std::vector<TimelineNode> nodes;
        nodes.emplace_back(0.0f, LogEvent("first"), nullptr);
        nodes.emplace_back(0.005f, [&c](const TimelineObjRef&, const Params&) {
            EventLog().push_back("acts");
            c.act();
        }, nullptr);
        nodes.emplace_back(0.01f, LogEvent("last"), nullptr);
        ASSERT_TRUE(runner().AddTimeline(TimelineModel("self", std::move(nodes), 1.0f, TimelineGoTo::Null), Obj(left),
                                         Engine::Any()));
        // One direct call crosses all three nodes, at 0, 0.005 and 0.01, so the state has to be
        // checked again between nodes and not just once per step.
        runner().FixedUpdate(0.02f);
        EXPECT_EQ(EventLog(), c.fired) << c.what;
    }
    left->isIn硬直 = left->dead = right->isIn硬直 = false;
}

TEST_F(TimelineRunnerTest, ANodeAtTheEndFiresOnceEvenWhenAStepLandsOnIt) {
    // Steps land exactly on 0.5 (0.25 of run time at scale 2 per step is exact in binary).
    TimelineModel model = Model("end", {{0.0f, "start"}, {0.5f, "end"}, {0.6f, "never"}}, 0.5f);
    auto run = std::make_shared<TimelineObj>(model, Obj(left), Engine::Any());
    // 12.5 x 0.02 s gives 0.25 per step. The second step lands exactly on 0.5, where the last node
    // must be neither skipped nor repeated; the node at 0.6 lies beyond the duration.
    run->timeScale(12.5f);
    ASSERT_TRUE(runner().AddTimeline(run));
    Step(3);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(runner().timelines.empty());
}

TEST_F(TimelineRunnerTest, ScaledTimelinesCrossSeveralNodesPerStep) {
    auto run = std::make_shared<TimelineObj>(Model("fast", {{0.0f, "a"}, {0.03f, "b"}, {0.05f, "c"}}, 1.0f),
                                             Obj(left), Engine::Any());
    run->timeScale(2.0f);
    runner().AddTimeline(run);
    Step();
    // At scale 2 the step covers 0 to 0.04, which takes in the first two nodes but not the one at
    // 0.05.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"a", "b"}));
    run->timeScale(0.0f);
    // The scale is held at 0.1 or above, so it cannot be used to stop a timeline.
    EXPECT_FLOAT_EQ(run->timeScale(), 0.1f);
}

TEST_F(TimelineRunnerTest, ImmediateRunFiresEveryNodeAndTheyFireAgainLater) {
    runner().AddTimeline(Model("now", {{0.0f, "x"}, {0.5f, "y"}}, 1.0f), Obj(left), Engine::Any());
    EXPECT_TRUE(runner().RunCasterTimelineImmediate(Obj(left), "now"));
    EXPECT_FALSE(runner().RunCasterTimelineImmediate(Obj(left), "other"));
    Step();
    // The immediate run leaves the elapsed time at 0, so the normal step starts from the beginning
    // and fires the first node again.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"x", "y", "x"}));
}

TEST_F(TimelineRunnerTest, ChargingGoesBackOncePerStep) {
    TimelineModel model = Model("charge", {{0.01f, "a"}, {0.03f, "b"}}, 1.0f);
    model.chargeGoBack = TimelineGoTo(0.02f, 0.0f);
    left->charging = true;
    runner().AddTimeline(model, Obj(left), Engine::Any());
    Step(3);
    // Each step reaches the go-back point at 0.02 and returns to 0, passing the node at 0.01 every
    // time and never getting to 0.03.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"a", "a", "a"})) << "the go-back point keeps sending it back";
    left->charging = false;
    Step(2);
    EXPECT_EQ(EventLog().back(), "b");
}

TEST_F(TimelineRunnerTest, NothingRunsWhilePausedOrOutOfBattleAndTheCasterRecordsDegrees) {
    Step();
    left->rotateToOrder = 45.0f;
    Step();
    runner().AddTimeline(Model("p", {{0.0f, "x"}}, 1.0f), Obj(left), Engine::Any());
    // No step has run since the timeline was added, so the degree was recorded when it was built.
    EXPECT_FLOAT_EQ(runner().timelines.front()->GetValue("faceDegree").Get<float>(), 45.0f);
    const TimelineObj stranger(Model("s", {}, 1.0f), nullptr, Engine::Any());
    EXPECT_TRUE(stranger.GetValue("faceDegree").IsNull());

    SceneVariants::Pause(true);
    Step();
    EXPECT_TRUE(EventLog().empty());
    SceneVariants::Pause(false);
    boss->dead = true;
    Step();
    EXPECT_TRUE(EventLog().empty());
    boss->dead = false;
    Step();
    // Held steps do not use up time, unlike a stagger: the node at 0 is still waiting after the
    // pause and the boss's death, and fires once.
    EXPECT_EQ(EventLog().size(), 1u);
}
