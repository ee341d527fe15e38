/*
 * Creates area effects through their manager, steps the battle and checks which hooks run, in what
 * order and with which fighters. Hooks append to one shared event log, so whole step sequences can
 * be compared as lists. The first step runs the create hook and fills the range lists silently;
 * from the second on, the leave hook comes first, then the enter hook, then the tick. Tests hold
 * an area in a Ref, which turns false once the area is destroyed.
 */
#include <algorithm>
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Aoe/AoeState.h"
#include "Script/Battle/Bullet/BulletState.h"

namespace {

using namespace BattleTest;
using Engine::Ref;

// Area effects over the standard board, with every fighter far away unless a test moves it.
class AoeTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        int slot = 0;
        // The fighters stand at x = 50, 60, 70, 80 and 90 with y = 50. The largest radius used
        // here is 2, so none is in range of an area near the origin by accident.
        for (ChaState* cs : {player, left, right, boss, claw}) Place(cs, {50.0f + 10.0f * slot++, 50.0f});
    }

    static void Place(ChaState* cs, glm::vec2 at) { cs->GetTransform().SetPosition(glm::vec3(at, 0.0f)); }

    // Joins the names with commas. An empty list gives an empty text, so a hook called with nobody
    // logs "leave " with its trailing space; a dead reference would show as "?".
    static std::string Names(const std::vector<ObjectRef>& objects) {
        std::string names;
        for (const ObjectRef& o : objects) names += (names.empty() ? "" : ",") + (o ? o->Name() : "?");
        return names;
    }

    // A model whose hooks log what they are given.
    static AoeModel LoggingModel(float tickTime = 0.0f) {
        AoeModel model;
        model.id = "陷阱";
        model.tickTime = tickTime;
        model.onCreate = [](AoeState*) { EventLog().push_back("create"); };
        model.onRemoved = [](AoeState*) { EventLog().push_back("removed"); };
        model.onTick = [](AoeState*) { EventLog().push_back("tick"); };
        model.onChaEnter = [](AoeState*, const std::vector<ObjectRef>& in) { EventLog().push_back("enter " + Names(in)); };
        model.onChaLeave = [](AoeState*, const std::vector<ObjectRef>& out) { EventLog().push_back("leave " + Names(out)); };
        return model;
    }

    // Goes through the manager as the game does, so the area is registered and stepped. Without a
    // caster the launcher carries an empty reference, and without a tween the area stays where it
    // is.
    AoeState* Create(const AoeModel& model, glm::vec2 at, float radius = 1.0f, float duration = 10.0f,
                     ChaState* caster = nullptr, AoeTween tween = nullptr) {
        return aoes().CreateAoE(std::make_shared<AoeLauncher>(model, Obj(caster), glm::vec3(at, 0.0f), radius, duration,
                                                              0.0f, std::move(tween)));
    }

    AoeManager& aoes() { return *SceneVariants::aoeManager; }
    static int Count(const std::string& entry) {
        return static_cast<int>(std::count(EventLog().begin(), EventLog().end(), entry));
    }
};

// The boss stands inside from the start and gets into the list without an enter call. The second
// step shows that the leave hook runs even when nobody left, while the enter hook is skipped for
// an empty list.
TEST_F(AoeTest, FirstStepFillsTheListsWithoutAnEnterCall) {
    Place(boss, {0, 0});
    Ref<AoeState> trap = Create(LoggingModel(), {0, 0});
    Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create"}));
    EXPECT_EQ(Names(trap->characterInRange), "boss");
    Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create", "leave "}));
}

TEST_F(AoeTest, WalkingInAndOutGivesOneEnterAndOneLeave) {
    Ref<AoeState> trap = Create(LoggingModel(), {0, 0});
    Step();
    Place(claw, {0.5f, 0});
    Step();
    Place(claw, {3, 0});
    Step();
    Step();
    // Step 2 gives an empty leave and then the enter, step 3 the real leave, and step 4 an empty
    // leave again.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create", "leave ", "enter claw", "leave claw", "leave "}));
    EXPECT_TRUE(trap->characterInRange.empty());
}

TEST_F(AoeTest, BoundaryCountsAsInsideAndHitRadiusPlaysNoPart) {
    boss->baseProp.hitRadius = 5.0f;
    // The changed base value takes effect only after this recheck; without it the test would not
    // show that the hit radius is ignored.
    boss->AttrRecheck();
    // The claw is at exactly the radius of 1.5 and counts as inside, the boss 0.0001 beyond it and
    // does not. Its hit radius of 5 would cover the gap many times over.
    Place(claw, {1.5f, 0}), Place(boss, {0, 1.5001f});
    Ref<AoeState> trap = Create(LoggingModel(), {0, 0}, 1.5f);
    Step();
    EXPECT_EQ(Names(trap->characterInRange), "claw");
}

// A dead fighter is offered to the hook but not stored in the range list, so each step sees it as
// a newcomer: three steps, three calls.
TEST_F(AoeTest, DeadFighterIsOfferedToTheEnterHookAgainAndAgain) {
    Ref<AoeState> trap = Create(LoggingModel(), {0, 0});
    Step();
    claw->dead = true;
    Place(claw, {0, 0});
    Step(3);
    EXPECT_EQ(Count("enter claw"), 3);
    EXPECT_TRUE(trap->characterInRange.empty());
}

TEST_F(AoeTest, DestroyedFighterLeavesTheListWithoutALeaveCall) {
    Place(claw, {0, 0});
    Ref<AoeState> trap = Create(LoggingModel(), {0, 0});
    Step();
    Engine::Destroy(&claw->GetGameObject());
    Step();
    // The leave entry has no name and no "?", so the destroyed fighter was dropped from the list
    // before the hook was called.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create", "leave "}));
    EXPECT_TRUE(trap->characterInRange.empty());
}

TEST_F(AoeTest, TickPeriodIsOneStepShorterThanTheTickTime) {
    // 0.09 s at 0.02 s a step: a tick once 0.07 s have gathered, that is every fourth step.
    Create(LoggingModel(0.09f), {0, 0});
    std::vector<int> ticks;
    for (int i = 1; i <= 12; ++i) {
        const int before = Count("tick");
        Step();
        if (Count("tick") > before) ticks.push_back(i);
    }
    // Three steps gather 0.06 s, which is too little; the fourth brings 0.08 s and passes 0.07.
    // Counting then starts again from zero, so the ticks are evenly spaced.
    EXPECT_EQ(ticks, (std::vector<int>{4, 8, 12}));
}

TEST_F(AoeTest, ExpiryEndsWithoutTheRemovalHookAndImmediateRemoveRunsItOnce) {
    Ref<AoeState> expiring = Create(LoggingModel(), {0, 0}, 1.0f, 0.05f);
    // The third step reaches 0.06 s, past the duration of 0.05 s.
    Step(3);
    EXPECT_FALSE(expiring);
    EXPECT_EQ(Count("removed"), 0);

    AoeModel model = LoggingModel();
    // Removing the area from inside its own removal hook must not run the hook again. The second
    // outside call below checks the same once the area is gone.
    model.onRemoved = [this](AoeState* aoe) {
        EventLog().push_back("removed");
        aoes().RemoveAoE(aoe, true);
    };
    Ref<AoeState> removed = Create(model, {0, 0});
    aoes().RemoveAoE(removed.Get(), true);
    aoes().RemoveAoE(removed.Get(), true);
    EXPECT_FALSE(removed);
    EXPECT_EQ(Count("removed"), 1);
    EXPECT_TRUE(aoes().aoeDict.empty());
}

// Without the immediate flag the area is only marked. It lives through one more step, in which the
// claw can still enter, and then ends without "removed" in the log.
TEST_F(AoeTest, PlainRemoveStillReportsItsLastStepThenEndsWithoutTheHook) {
    Ref<AoeState> trap = Create(LoggingModel(), {0, 0});
    Step();
    aoes().RemoveAoE(trap.Get(), false);
    Place(claw, {0, 0});
    Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create", "leave ", "enter claw"}));
    EXPECT_FALSE(trap);
}

// Each step adds the answered (0.3, -0.1) once: from (1, 1), three steps lead to (1.9, 0.7). The
// velocity is that displacement over the step, 0.3 / 0.02 = 15. The tween is asked with the time
// before the step, so its first value is 0.
TEST_F(AoeTest, MotionMovesByExactlyTheAnsweredDisplacementPerStep) {
    std::vector<float> times;
    AoeTween slide = [&times](AoeState*, float t) {
        times.push_back(t);
        return std::make_shared<AoeMoveInfo>(MoveType::fly, glm::vec3(0.3f, -0.1f, 0.0f), 45.0f);
    };
    Ref<AoeState> mist = Create(LoggingModel(), {1, 1}, 1.0f, 10.0f, nullptr, slide);
    Step(3);
    const glm::vec3 at = mist->GetTransform().Position();
    EXPECT_NEAR(at.x, 1.9f, 1e-4f);
    EXPECT_NEAR(at.y, 0.7f, 1e-4f);
    EXPECT_NEAR(mist->velocity().x, 15.0f, 1e-3f);
    EXPECT_EQ(mist->unitMove->moveType, MoveType::fly);
    EXPECT_FLOAT_EQ(mist->unitRotate->targetDegree, 45.0f);
    EXPECT_EQ(times, (std::vector<float>{0.0f, 0.02f, 0.04f}));
}

TEST_F(AoeTest, NoMotionAnswerMovesNothing) {
    AoeTween idle = [](AoeState*, float) { return std::shared_ptr<AoeMoveInfo>(); };
    Ref<AoeState> mist = Create(LoggingModel(), {1, 1}, 1.0f, 10.0f, nullptr, idle);
    Step(3);
    EXPECT_EQ(mist->GetTransform().Position(), glm::vec3(1, 1, 0));
}

// The area copies its caster's properties when it is created. A plain object without a fighter
// leaves them at zero, and the ids count up from 1 in either case.
TEST_F(AoeTest, CasterPropertiesOnlyFromARegisteredFighter) {
    AoeState* fromFighter = Create(LoggingModel(), {0, 0}, 1.0f, 1.0f, boss);
    EXPECT_EQ(fromFighter->propWhileCreate, boss->property());
    ObjectRef stone = Engine::GameObject::Create("stone");
    AoeState* fromStone =
        aoes().CreateAoE(std::make_shared<AoeLauncher>(LoggingModel(), stone, glm::vec3(0.0f), 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(fromStone->propWhileCreate, ChaProperty::zero);
    EXPECT_EQ(fromFighter->id, 1);
    EXPECT_EQ(fromStone->id, 2);
}

TEST_F(AoeTest, BulletEaterIsCalledEveryStepAndRemovesWhatComesIn) {
    AoeModel eater = LoggingModel();
    std::vector<std::string> offered;
    eater.onBulletEnter = [&offered](AoeState*, const std::vector<ObjectRef>& in) {
        offered.push_back(Names(in));
        for (const ObjectRef& o : in) SceneVariants::RemoveBullet(o->GetComponent<BulletState>().Get(), true);
    };
    Create(eater, {0, 0}, 2.0f);
    // The bullet is made only after this step, because whatever is inside during the first one is
    // listed without a call.
    Step();
    BulletModel model("针", "", "", nullptr, "", nullptr, "", nullptr, MoveType::fly, true, 0.45f, 1);
    Ref<BulletState> needle = SceneVariants::bulletManager->CreateBullet(
        BulletLauncher(model, Obj(player), glm::vec3(1, 0, 0), 0.0f, 0.0f, 5.0f));
    Step(2);
    // Unlike the enter hook for fighters, this one is also called with an empty list, as the
    // second entry shows.
    EXPECT_EQ(offered, (std::vector<std::string>{"针", ""}));
    EXPECT_FALSE(needle);
}

// The claw is listed silently in step 1, which also ticks since the tick time is a single step. In
// step 2 the leave hook runs first and removes the area, so the boss waiting inside is not
// reported and the tick that was due is dropped.
TEST_F(AoeTest, HookThatRemovesTheAreaStopsItsStep) {
    AoeModel model = LoggingModel(0.02f);
    model.onChaLeave = [this](AoeState* aoe, const std::vector<ObjectRef>&) {
        EventLog().push_back("leave");
        aoes().RemoveAoE(aoe, true);
    };
    Ref<AoeState> trap = Create(model, {0, 0});
    Place(claw, {0, 0});
    Step();
    Place(boss, {0, 0});
    Step();
    // No enter call and no tick after the removal within the step.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create", "tick", "leave", "removed"}));
    EXPECT_FALSE(trap);
    EXPECT_TRUE(aoes().aoeDict.empty());
}

TEST_F(AoeTest, PauseHoldsEverything) {
    Create(LoggingModel(0.02f), {0, 0}, 1.0f, 0.1f);
    SceneVariants::Pause(true);
    // Ten steps would be 0.2 s, twice the area's duration. Even the create hook waits for the
    // pause to end.
    Step(10);
    EXPECT_TRUE(EventLog().empty());
    EXPECT_EQ(aoes().aoeDict.size(), 1u);
}

} // namespace
