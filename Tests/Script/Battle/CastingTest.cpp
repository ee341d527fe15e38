/*
 * Drives skill casts on a built board and checks what they cost, which timeline runs and what a
 * refusal leaves behind. A card cast pays from the player body's power pool and puts a short cast
 * timeline on the shared runner; the last node of that timeline starts the skill's own effect
 * timeline. Follow-ups queued with AppendSkill either wait for a named skill's timeline or start
 * on their own, and they draw on the same pool. Nodes and waits move on only as the tests call
 * Step, which advances 0.02 s at a time.
 */
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesignerScripts/Timeline.h"

using namespace BattleTest;

class CastingTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        // The stack counts differ, 3 on the body and 2 on left, so a later count also tells whose
        // block was touched.
        player->AddBuff(AddBuffInfo(buffRows.at("自动格挡"), Obj(player), Obj(player), 3, 1.0f, true, true));
        left->AddBuff(AddBuffInfo(buffRows.at("自动格挡"), Obj(left), Obj(left), 2, 1.0f, true, true));
        slash = Learn(left, "劈砍");
    }
    TimelineObjRef Running(ChaState* cs) { return runner().GetCasterTimeline(Obj(cs)); }
    SkillObjRef slash;
};

TEST_F(CastingTest, CardCastBuildsTheSixNodeCastTimelineAndPays) {
    bool success = false;
    left->Cast技能条(slash, success);
    ASSERT_TRUE(success);
    EXPECT_EQ(player->resource->power, 7) << "paid from the body's pool";
    EXPECT_EQ(slash->cost()->power, 4) << "the next cast costs one more";
    EXPECT_EQ(slash->originCost(), 4);

    const TimelineObjRef cast = Running(left);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->model.id, "技能条");
    EXPECT_FLOAT_EQ(cast->model.duration, 0.1f);
    const auto& nodes = *cast->model.nodes;
    ASSERT_EQ(nodes.size(), 6u);
    using DesignerScripts::Timeline;
    const auto& events = Timeline::functions();
    const char* names[] = {"CasterForceMoveToOrigin", "SetCasterControlState", "PopupSkillNameOnCharacter",
                           "AddBuffToCaster", "AddBuffToCaster", "CastSkill"};
    for (std::size_t i = 0; i < 6; ++i) {
        // Nodes are compared by the type of the callable they hold, so the two AddBuffToCaster
        // entries look alike here; the parameters read below tell them apart.
        EXPECT_EQ(nodes[i].doEvent.target_type(), events.Find(names[i])->target_type()) << names[i];
        EXPECT_FLOAT_EQ(nodes[i].timeElapsed, i < 5 ? 0.0f : 0.1f);
    }
    EXPECT_FLOAT_EQ(ParamAt<float>(nodes[0].eveParams(), 0), 0.05f);
    EXPECT_FALSE(ParamAt<bool>(nodes[1].eveParams(), 2));
    const AddBuffInfo& spend = ParamAt<AddBuffInfo>(nodes[3].eveParams(), 0);
    EXPECT_EQ(spend.buffModel.id, "自动格挡");
    // Spending goes through the same add-buff request with a negative count: 2 stacks - 1 leaves
    // the 1 checked after the step.
    EXPECT_EQ(spend.addStack, -1);
    const AddBuffInfo& mark = ParamAt<AddBuffInfo>(nodes[4].eveParams(), 0);
    EXPECT_EQ(mark.buffModel.id, "技能条");
    EXPECT_EQ(mark.buffParam->at("skill").Get<std::string>(), "劈砍");

    // One step is enough for the five nodes at 0 s, while CastSkill at 0.1 s is still ahead.
    Step();
    EXPECT_FALSE(left->controlState().canUseSkill);
    EXPECT_EQ(BuffStack(left, "自动格挡"), 1) << "the cast spends one block";
    EXPECT_TRUE(left->HasBuff("技能条"));
    ASSERT_FALSE(pops().labels.empty());
    EXPECT_EQ(pops().labels.back().text, "劈砍");
}

TEST_F(CastingTest, CastTimelineHandsOverToTheEffectAndGivesTheBlockBack) {
    bool success = false;
    left->Cast技能条(slash, success);
    ASSERT_TRUE(success);
    // 0.1 s of cast in single-precision steps ends in the sixth; the effect starts 1 ms later.
    Step(7);
    EXPECT_TRUE(EventLog().empty()) << "the effect waits for the cast time";
    Step(1);
    ASSERT_FALSE(EventLog().empty());
    EXPECT_EQ(EventLog().front(), "劈砍@0");
    // The cast set the spent block to last the cast time; the effect gives one permanent stack back.
    EXPECT_EQ(BuffStack(left, "自动格挡"), 1);
    // The count alone can't show the hand-over: 2 - 1 leaves 1, that one runs out with the cast,
    // and the grant makes it 1 again. The permanent flag tells the new stack from the old.
    EXPECT_TRUE(left->GetBuffById("自动格挡").front()->permanent);
    EXPECT_EQ(Running(left)->model.id, "劈砍");
    EXPECT_GT(slash->cooldown, 0.0f);
}

TEST_F(CastingTest, CardCastChecksPermissionCooldownLifeAndPool) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case refusals[] = {
        {"skills blocked", [&] { left->timelineControlState.canUseSkill = false; }},
        {"cooldown", [&] { slash->cooldown = 0.05f; }},
        {"dead", [&] { left->dead = true; }},
        {"short pool", [&] { player->resource->power = 2; }},
    };
    for (const Case& c : refusals) {
        // All four conditions are put back before arrange breaks one, so a refusal can be put down
        // to that case alone. A pool of 10 covers the cost of 3; a pool of 2 does not.
        left->timelineControlState = ChaControlState::origin;
        slash->cooldown = 0.0f;
        left->dead = false;
        player->resource->power = 10;
        c.arrange();
        // Starts as true, so a refusal has to write false to pass.
        bool success = true;
        left->Cast技能条(slash, success);
        EXPECT_FALSE(success) << c.what;
        EXPECT_FALSE(Running(left)) << c.what;
        // An accepted cast would have raised this to 4.
        EXPECT_EQ(slash->cost()->power, 3) << c.what;
    }
}

TEST_F(CastingTest, BlowpipeCastsWhileSkillsAreBlocked) {
    const SkillObjRef pipe = Learn(left, "吹矢");
    // The same flag refuses 劈砍 in the table of refusals, so the exemption comes from the skill
    // being cast.
    left->timelineControlState.canUseSkill = false;
    bool success = false;
    left->Cast技能条(pipe, success);
    EXPECT_TRUE(success);
}

TEST_F(CastingTest, RefusedCastTimelineGivesNothingAndPaysNothing) {
    auto& config = *Manager::ConfigManager::GetSkill("劈砍");
    config.timeBuffs = {"治疗"};
    bool first = false;
    left->Cast技能条(slash, first);
    ASSERT_TRUE(first);
    // Read after the accepted cast, so any later change belongs to the second one.
    const int healStacks = BuffStack(right, "治疗");
    const int power = player->resource->power;

    bool second = true;
    // No step has passed, so the first cast's timeline still occupies left. The pool is not the
    // obstacle: 10 - 3 leaves 7, and the raised cost is 4.
    left->Cast技能条(slash, second);
    EXPECT_FALSE(second);
    EXPECT_EQ(player->resource->power, power);
    EXPECT_EQ(BuffStack(right, "治疗"), healStacks) << "no timed buff for a refused cast";
    EXPECT_EQ(slash->cost()->power, 4);
}

TEST_F(CastingTest, CancellingSkillForcesItsWayPastAnotherSkillsTimeline) {
    const SkillObjRef gust = Learn(left, "疾风");
    ASSERT_TRUE(runner().AddTimeline(timelineRows.at("劈砍"), Obj(left), Engine::Any(slash)));
    bool success = false;
    left->Cast技能条(gust, success);
    EXPECT_TRUE(success);
    // A single entry means the old timeline was replaced, not joined by a second one for the same
    // caster.
    ASSERT_EQ(runner().timelines.size(), 1u);
    EXPECT_EQ(Running(left)->model.id, "技能条");
}

TEST_F(CastingTest, EffectCastReportsARefusedTimelineButKeepsTheBlockAndCooldown) {
    ASSERT_TRUE(runner().AddTimeline(timelineRows.at("追击"), Obj(left), Engine::Any()));
    EXPECT_FALSE(left->Cast技能效果(slash));
    // The block is granted and the cooldown set even though the runner turns the timeline down: 2
    // stacks become 3.
    EXPECT_EQ(BuffStack(left, "自动格挡"), 3);
    EXPECT_FLOAT_EQ(slash->cooldown, 0.1f);
}

TEST_F(CastingTest, CastHookReturningNothingCancelsWithACooldown) {
    BuffModel cancel = PlainBuff("VoidSkill", 1);
    cancel.onCast = [](const BuffObjRef&, const SkillObjRef&, const TimelineObjRef&) { return TimelineObjRef(); };
    left->AddBuff(AddBuffInfo(cancel, Obj(left), Obj(left), 1, 1.0f, true, true));
    EXPECT_FALSE(left->Cast技能效果(slash));
    EXPECT_FALSE(Running(left));
    // A hook that returns null stops the cast before the block is granted, so the 2 stacks stay,
    // where a timeline refused by the runner ends with 3. The cooldown is set on both paths.
    EXPECT_EQ(BuffStack(left, "自动格挡"), 2);
    EXPECT_FLOAT_EQ(slash->cooldown, 0.1f);
}

TEST_F(CastingTest, FollowUpWaitsForTheAwaitedTimelineThenPays) {
    ASSERT_TRUE(runner().AddTimeline(timelineRows.at("劈砍"), Obj(left), Engine::Any(slash)));
    left->AppendSkill("劈砍", "追击", 1);
    EXPECT_EQ(player->resource->power, 10);
    // 0.2 s of timeline plus 0.02 s; the runner ends the timeline after 10 steps.
    Step(10);
    EXPECT_EQ(player->resource->power, 10);
    // The wait of 0.22 s is 11 steps, so 13 in total pass it with room for rounding, and the
    // follow-up's price of 2 has left the pool.
    Step(3);
    EXPECT_EQ(player->resource->power, 8);
    ASSERT_TRUE(Running(left));
    EXPECT_EQ(Running(left)->model.id, "追击");
}

TEST_F(CastingTest, FollowUpWithAShortPoolWaitsOneFrameAndPaysWhatThereIs) {
    // The price is 2, so 1 is too little; the follow-up later takes that 1 and the pool stops at 0
    // instead of going to -1.
    player->resource->power = 1;
    left->AppendSkill("无", "追击", 1);
    EXPECT_FALSE(Running(left));
    Step();
    ASSERT_TRUE(Running(left));
    EXPECT_EQ(player->resource->power, 0);

    left->AppendSkill("无", "追击", 1);  // refused: the first follow-up still runs
    Step();
    EXPECT_EQ(player->resource->power, 0);
}

TEST_F(CastingTest, FollowUpAfterAFeintIsFree) {
    // No step comes before the checks: the follow-up starts within the call and the usual 2 are
    // not taken.
    left->AppendSkill("佯攻", "追击", 1);
    EXPECT_EQ(player->resource->power, 10);
    EXPECT_TRUE(Running(left));
}

TEST_F(CastingTest, FollowUpIsPaidOnlyWhenItsTimelineRuns) {
    // Keeps left occupied, so the follow-up cannot start and its price must stay in the pool.
    ASSERT_TRUE(runner().AddTimeline(timelineRows.at("吹矢"), Obj(left), Engine::Any()));
    left->AppendSkill("无", "追击", 1);
    EXPECT_EQ(player->resource->power, 10);
}

TEST_F(CastingTest, FollowUpWithoutTheSidesBodyBehavesAsAShortPool) {
    // Both routes to the body are cut, the actor entry and the main actor, so there is no pool to
    // pay from.
    actorManager->RemoveActor("player");
    actorManager->SetMainActor(nullptr);
    left->AppendSkill("无", "追击", 1);
    Step();
    ASSERT_TRUE(Running(left)) << "the follow-up still starts after one frame";
    EXPECT_EQ(Running(left)->model.id, "追击");
}
