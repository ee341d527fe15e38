/*
 * Runs the enemy AI on a battle board in fixed steps of 0.02 s and checks when it picks a skill,
 * counts down, casts and becomes idle again. The usual path is Run, which picks a skill and rolls
 * a countdown, then a cast at zero that pays from the pool kept on the boss, then a wait in the
 * Action state until a delayed call sets Idle. Attack ranges have equal ends here, which makes
 * each random roll a known number. Further tests cover the second phase of the boss, the shaking
 * start and the replaceable script layer.
 */
#include <algorithm>
#include <functional>
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/AI/SimpleAI.h"

namespace {

using namespace BattleTest;
using Engine::Ref;

// The enemy AI on the standard board: the claw is the acting limb, the boss the phase-changing body.
class AITest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        boss->resource->power = 5;  // below the re-pick threshold unless a test raises it
        ClawConfig().hasAi = true;
        // Equal ends fix the roll at 5, so a fresh countdown can be compared with an exact value.
        ClawConfig().attackRange = {5.0f, 5.0f};
        for (const char* id : {"出手时间翻倍", "出手时间0", "Buff024", "Buff025", "狂暴"}) buffRows[id] = PlainBuff(id, 1);
        // Costs 3 from a pool of 5, so one cast is affordable and a second is not until the pool
        // is refilled.
        AddSkill("重击", {3}, {1.5f});
        // The tag marks it as a heal, which keeps it out of the pick while the fighter is at full
        // health.
        AddSkill("治愈", {1}, {0.5f}).tags = {DamageInfoTag::directHeal};
    }

    Config::MonsterAsset& ClawConfig() { return *claw->cfg(); }
    Config::MonsterAsset& BossConfig() { return *boss->cfg(); }

    // The timeline row has to exist first, since the skill model is built from it. Its single node
    // logs the skill's id at time 0. The returned reference lets a caller add further settings
    // such as tags.
    Config::SkillAsset& AddSkill(const std::string& id, std::vector<int> cost, std::vector<float> time) {
        timelineRows[id] = TimelineModel(id, {TimelineNode(0.0f, LogEvent(id), nullptr)}, 0.1f, TimelineGoTo::Null);
        skillRows[id] = SkillModel(id, timelineRows[id]);
        return AddSkillConfig(id, std::move(cost), std::move(time), {0, 0}, {0, 0});
    }

    // Run already picks a skill and rolls the countdown, so skills, buffs, ranges and the pool
    // have to be set before this call. The component belongs to the fighter's object and the
    // returned pointer is valid no longer than that object.
    static SimpleAI* StartAI(ChaState* cs) {
        SimpleAI* ai = cs->GetGameObject().AddComponent<SimpleAI>().Get();
        ai->Run();
        return ai;
    }

    void GiveBuff(ChaState* cs, const std::string& id) {
        cs->AddBuff(AddBuffInfo(buffRows.at(id), cs->Self(), cs->Self(), 1, 10.0f, true, true));
    }

    // Steps until the AI is idle again; the count of steps, or -1 after the limit.
    static int StepsUntilIdle(SimpleAI* ai, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Engine::Application::RunFrame();
            if (ai->state == AIState::Idle) return i;
        }
        return -1;
    }
};

// One condition that holds the countdown. Calling apply with true sets it and with false takes it
// back, so that the next case starts from a working AI.
struct FreezeCase {
    const char* name;
    std::function<void(AITest*, ChaState*, SimpleAI*, bool on)> apply;
};

TEST_F(AITest, CountdownFreezesUnderEachCondition) {
    SimpleAI* ai = StartAI(claw);
    const std::vector<FreezeCase> cases = {
        {"paused", [](AITest*, ChaState*, SimpleAI*, bool on) { SceneVariants::Pause(on); }},
        {"battle over", [body = player](AITest*, ChaState*, SimpleAI*, bool on) { body->dead = on; }},
        {"dead", [](AITest*, ChaState* cs, SimpleAI*, bool on) { cs->dead = on; }},
        {"no AI in the config", [](AITest*, ChaState* cs, SimpleAI*, bool on) { cs->cfg()->hasAi = !on; }},
        {"staggered", [](AITest*, ChaState* cs, SimpleAI*, bool on) { cs->isIn硬直 = on; }},
        {"timeline bans skills", [](AITest*, ChaState* cs, SimpleAI*, bool on) { cs->timelineControlState.canUseSkill = !on; }},
        {"waiting after an action", [](AITest*, ChaState*, SimpleAI* a, bool on) { a->state = on ? AIState::Action : AIState::Idle; }},
    };
    for (const FreezeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so every one starts at 1.0. Three frozen steps leave it there;
        // three free ones take 3 x 0.02 = 0.06 and give 0.94.
        ai->toNextAction = 1.0f;
        c.apply(this, claw, ai, true);
        Step(3);
        EXPECT_FLOAT_EQ(ai->toNextAction, 1.0f);
        c.apply(this, claw, ai, false);
        Step(3);
        EXPECT_NEAR(ai->toNextAction, 0.94f, 1e-5f);
    }
}

// The setup gives the boss what a limb would need to act: AI on, a learned skill, enough power and
// a countdown of one step. The untouched pool after 20 steps shows that no cast was made.
TEST_F(AITest, BodiesNeverCountDownOrCast) {
    BossConfig().hasAi = true;
    BossConfig().attackRange = {0.02f, 0.02f};
    Learn(boss, "重击");
    SimpleAI* ai = StartAI(boss);
    const float start = ai->toNextAction;
    Step(20);
    EXPECT_FLOAT_EQ(ai->toNextAction, start);
    EXPECT_EQ(ai->state, AIState::Idle);
    EXPECT_EQ(boss->resource->power, 5);
}

TEST_F(AITest, HealIsNeverPickedAtFullHealth) {
    Learn(claw, "治愈");
    SimpleAI* ai = StartAI(claw);
    // The pick is random, so one empty result would prove little; it is tried several times.
    for (int i = 0; i < 5; ++i) {
        ai->RandomSkill();
        EXPECT_EQ(ai->skill, nullptr);
    }
    // One lost point is enough to make the heal eligible, and as the only skill learned it must
    // then be the pick. RandomSkill only chooses, so the state stays Idle.
    claw->ModResource(ChaResource(-1, 0, 0));
    ai->RandomSkill();
    ASSERT_NE(ai->skill, nullptr);
    EXPECT_EQ(ai->skill->model.id, "治愈");
    EXPECT_EQ(ai->state, AIState::Idle);
}

TEST_F(AITest, CountdownAtZeroCastsAndWaitsOutTheCastTime) {
    Learn(claw, "重击");
    SimpleAI* ai = StartAI(claw);
    ASSERT_NE(ai->skill, nullptr);
    // One step of 0.02 s brings this to zero. The cast costs 3, taking the boss's pool from 5 to
    // 2.
    ai->toNextAction = 0.02f;
    Step();
    EXPECT_EQ(ai->state, AIState::Action);
    EXPECT_EQ(boss->resource->power, 2) << "the cast took the cost from the enemy pool";
    // 1.5 s of cast time at 0.02 s a frame.
    const int steps = StepsUntilIdle(ai, 200);
    EXPECT_GE(steps, 73);
    EXPECT_LE(steps, 77);
    EXPECT_NEAR(ai->toNextAction, 5.0f, 1e-5f);
}

// The seconds are the wait expected after the cast, with the skill's own 1.5 s already scaled by
// the buff.
struct ScaleCase {
    const char* buff;
    Config::SkillType type;
    float seconds;
};

// The doubling buff works on 实招 alone: 1.5 s becomes 3 s, a scale of 2, while 虚招 keeps 1.5 s. The
// zero buff gives a scale of 0, and the wait then shrinks to a single step, written as 0.02 s in
// the table.
TEST_F(AITest, CastTimeScaleFollowsTheTimingBuffs) {
    const std::vector<ScaleCase> cases = {
        {"", Config::SkillType::实招, 1.5f},
        {"出手时间翻倍", Config::SkillType::实招, 3.0f},
        {"出手时间翻倍", Config::SkillType::虚招, 1.5f},
        {"出手时间0", Config::SkillType::实招, 0.02f},
    };
    int index = 0;
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::string(c.buff) + (c.type == Config::SkillType::实招 ? " 实招" : " 虚招"));
        // A fresh limb per case; the one before is switched off.
        ChaState* limb = AddFighter("limb" + std::to_string(index++), {"怪物", "肢体"}, 1, 40, 0);
        limb->cfg()->hasAi = true;
        limb->cfg()->attackRange = {5.0f, 5.0f};
        // Every case spends 3 from the one shared pool. Without the refill the second limb would
        // find 2 left and pick nothing.
        boss->resource->power = 5;
        // The skill's config is shared by all limbs, so the type is rewritten before this limb
        // learns the skill.
        Manager::ConfigManager::GetSkill("重击")->type = c.type;
        Learn(limb, "重击");
        if (*c.buff) GiveBuff(limb, c.buff);
        SimpleAI* ai = StartAI(limb);
        ASSERT_NE(ai->skill, nullptr);
        EXPECT_FLOAT_EQ(ai->GetSkillTimeScale(), c.seconds <= 0.02f ? 0.0f : c.seconds / 1.5f);
        ai->toNextAction = 0.02f;
        Step();
        ASSERT_EQ(ai->state, AIState::Action);
        // Adding 0.5 rounds to the nearest count before the cast cuts off the fraction: 75, 150,
        // 75 and 1 steps.
        const int expected = static_cast<int>(c.seconds / 0.02f + 0.5f);
        const int steps = StepsUntilIdle(ai, 400);
        EXPECT_GE(steps, expected - 2);
        EXPECT_LE(steps, expected + 2);
        limb->cfg()->hasAi = false;
    }
}

TEST_F(AITest, FailedPickWaitsForThePoolThenRepicksEveryStep) {
    Learn(claw, "重击");
    // One short of the skill's cost of 3, so the pick made by Run comes back empty.
    boss->resource->power = 2;
    SimpleAI* ai = StartAI(claw);
    EXPECT_EQ(ai->skill, nullptr);
    ai->toNextAction = 0.02f;
    // 80 steps are 1.6 s, longer than the one-second cycle of a limb that has learned nothing. A
    // limb with a skill it cannot afford gets no such release and waits for the pool instead.
    Step(80);
    EXPECT_EQ(ai->state, AIState::Action) << "no delayed call frees a limb without a skill";
    EXPECT_EQ(boss->resource->power, 2);
    boss->resource->power = 10;
    Step();
    EXPECT_EQ(boss->resource->power, 7) << "picked, counted down to 0 and cast in the same step";
    EXPECT_EQ(ai->state, AIState::Action);
}

// With nothing learned, a fixed delay of one second frees the limb: 1 / 0.02 is 50 steps, give or
// take two.
TEST_F(AITest, LimbWithoutSkillsCyclesEverySecond) {
    SimpleAI* ai = StartAI(claw);
    ai->toNextAction = 0.02f;
    Step();
    EXPECT_EQ(ai->state, AIState::Action);
    const int steps = StepsUntilIdle(ai, 100);
    EXPECT_GE(steps, 48);
    EXPECT_LE(steps, 52);
}

// The boss crossing its health ratio switches the whole team: its limb takes its own second skill
// list too. Old skills and buffs are replaced rather than removed one by one, so the hook on 印记
// must stay silent.
TEST_F(AITest, PhaseChangeAtTheThresholdReplacesSkillsAndBuffsWithoutRemovalHooks) {
    BossConfig().changeRatio = 0.5f;
    BossConfig().attackRange = {2.0f, 2.0f};
    BossConfig().changeText = "我生气了";
    BossConfig().changeAudio = "roar";
    BossConfig().skills2 = {{"重击", 2}};
    BossConfig().buffs2 = {"狂暴"};
    ClawConfig().skills2 = {{"追击", 1}};
    Learn(boss, "吹矢");
    Learn(claw, "劈砍");
    BuffModel marked = PlainBuff("印记", 1);
    marked.onRemoved = [](const BuffObjRef&) { EventLog().push_back("removed 印记"); };
    boss->AddBuff(AddBuffInfo(marked, boss->Self(), boss->Self(), 1, 10.0f, true, true));
    SimpleAI* bossAi = StartAI(boss);
    SimpleAI* clawAi = StartAI(claw);

    // 101 / 200 is 0.505, just above the ratio of 0.5, so the phase holds. One more point gives
    // exactly 0.5, which already counts.
    boss->ModResource(ChaResource(-99, 0, 0));  // 101 of 200
    Step();
    EXPECT_FLOAT_EQ(boss->turn(), 1.0f);
    boss->ModResource(ChaResource(-1, 0, 0));  // exactly half
    // Still the 2 rolled at the start, because a body does not count down. The change adds another
    // roll of 2 x 1.0 to make 4; with the new factor of 0.8 it would be 3.6.
    const float before = bossAi->toNextAction;
    Step();
    EXPECT_FLOAT_EQ(boss->turn(), 0.8f);
    EXPECT_NEAR(before, 2.0f, 1e-5f);
    EXPECT_NEAR(bossAi->toNextAction, 4.0f, 1e-5f) << "the extra roll uses the first-phase factor";
    ASSERT_EQ(boss->skills.size(), 1u);
    EXPECT_EQ(boss->skills[0]->model.id, "重击");
    EXPECT_EQ(boss->skills[0]->level, 2);
    ASSERT_EQ(boss->buffs.size(), 1u);
    EXPECT_EQ(boss->buffs[0]->model.id, "狂暴");
    EXPECT_TRUE(boss->buffs[0]->permanent);
    ASSERT_EQ(claw->skills.size(), 1u);
    EXPECT_EQ(claw->skills[0]->model.id, "追击");
    EXPECT_EQ(std::count(EventLog().begin(), EventLog().end(), "removed 印记"), 0);
    EXPECT_EQ(BattleAudio::Played(), (std::vector<std::string>{"roar"}));
    ASSERT_FALSE(pops().labels.empty());
    EXPECT_EQ(pops().labels.back().text, "我生气了");

    // Countdowns rolled from now on are 0.8 of the roll, and the phase never comes back.
    clawAi->Action();
    EXPECT_NEAR(clawAi->toNextAction, 4.0f, 1e-5f);
    boss->ModResource(ChaResource(-50, 0, 0));
    Step();
    EXPECT_EQ(BattleAudio::Played().size(), 1u);
}

// The boss is left with 1 of its 200 health, far below any ratio a phase would normally use.
TEST_F(AITest, NegativeChangeRatioNeverChangesPhase) {
    StartAI(boss);
    boss->ModResource(ChaResource(-199, 0, 0));
    Step(3);
    EXPECT_FLOAT_EQ(boss->turn(), 1.0f);
}

// The first text and sound come at once, the second pair later from timed work, and only then is
// the player marked. A stack of -1 means that the buff is absent.
TEST_F(AITest, ShakingStartShowsTheTextTwiceThenMarksThePlayer) {
    ClawConfig().shake = true;
    ClawConfig().startText = "来吧";
    ClawConfig().startAudio = "growl";
    StartAI(claw);
    EXPECT_EQ(pops().labels.size(), 1u);
    EXPECT_EQ(BuffStack(player, "Buff025"), -1);
    RunFrames(66);
    EXPECT_EQ(pops().labels.size(), 2u);
    EXPECT_EQ(BattleAudio::Played(), (std::vector<std::string>{"growl", "growl"}));
    EXPECT_EQ(BuffStack(player, "Buff025"), 1);
    EXPECT_TRUE(game().isShake);
}

TEST_F(AITest, ShakingStartWithoutASoundPlaysNothing) {
    ClawConfig().shake = true;
    ClawConfig().startText = "来吧";
    Engine::LogCapture log;
    StartAI(claw);
    RunFrames(66);
    EXPECT_TRUE(BattleAudio::Played().empty());
    EXPECT_TRUE(game().isShake);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(AITest, TimedWorkDiesWithTheFighter) {
    ClawConfig().shake = true;
    ClawConfig().startText = "来吧";
    SimpleAI* ai = StartAI(claw);
    ai->toNextAction = 0.02f;
    Step();  // a limb without skills schedules its one-second delay
    // Two delayed calls are pending here, the repeated start text and the release from Action.
    // Both have to end with the fighter, so the label count stays at 1 and the player gets no
    // mark.
    Engine::Destroy(&claw->GetGameObject());
    RunFrames(90);
    EXPECT_EQ(pops().labels.size(), 1u);
    EXPECT_EQ(BuffStack(player, "Buff025"), -1);
}

// The object has no fighter component. Run leaves the AI not running, and the countdown of 3 and
// scale of 1 are the values it holds without a fighter.
TEST_F(AITest, WithoutARegisteredFighterTheAIStaysIdle) {
    ObjectRef ghost = Engine::GameObject::Create("ghost");
    SimpleAI* ai = ghost->AddComponent<SimpleAI>().Get();
    ai->Run();
    Step(10);
    EXPECT_FALSE(ai->running());
    EXPECT_FLOAT_EQ(ai->toNextAction, 3.0f);
    EXPECT_EQ(ai->state, AIState::Idle);
    EXPECT_FLOAT_EQ(ai->GetSkillTimeScale(), 1.0f);
}

TEST_F(AITest, ScriptLayerSwitchesCountsAndKeepsItsParameter) {
    SimpleAI* ai = StartAI(claw);
    EXPECT_TRUE(ai->WhatToDo().IsNull());
    SimpleAI::Warp(ai, "Default", {});
    EXPECT_TRUE(ai->WhatToDo().IsNull());
    EXPECT_TRUE(ai->WhatToDo().IsNull());
    // The call made before Warp is not included, because Warp set the count back to 0.
    EXPECT_EQ(ai->sameAIScriptRunned, 2);

    std::vector<std::pair<int, int>> seen;
    ai->Script = [&seen](SimpleAI*, int runned, const Engine::Any& param) -> Engine::Any {
        seen.emplace_back(runned, param.IsNull() ? -1 : param.Get<int>());
        return runned * 10;
    };
    // Assigning Script directly does not touch the count, which would otherwise go on from 2. The
    // script gets the count before it is raised, hence 0 and 1, with answers 0 and 10.
    ai->sameAIScriptRunned = 0;
    SimpleAI::Warp(ai, "Nope", Engine::Any(7));  // unknown key: the script stays, the parameter is taken
    EXPECT_EQ(ai->WhatToDo().Get<int>(), 0);
    EXPECT_EQ(ai->WhatToDo().Get<int>(), 10);
    SimpleAI::Warp(ai, "Default", {});  // known key: the script and count change, the parameter stays
    EXPECT_EQ(ai->sameAIScriptRunned, 0);
    EXPECT_TRUE(ai->WhatToDo().IsNull());
    EXPECT_EQ(ai->runningAIParam.Get<int>(), 7);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 7}, {1, 7}}));
    SimpleAI::Warp(nullptr, "Default", Engine::Any(1));
    EXPECT_FALSE(ai->CanDoBehave());
}

} // namespace
