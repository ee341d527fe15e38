/*
 * Covers the life of a bullet from launch to removal: arming, hits, sides, steering, hooks that
 * interfere, and the registry. CreateBullet only registers the bullet; its create hook, motion and
 * hit tests run in the following steps, so a test fires, steps and then compares EventLog or the
 * bullet's state. Tests hold a bullet in a Ref when they need to see it destroyed, since the Ref
 * then turns false. Fighters and bullets are placed by hand, so who can be hit depends on the
 * positions set in each test.
 */
#include <algorithm>
#include <cmath>
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Bullet/BulletState.h"

namespace {

using namespace BattleTest;
using Engine::Ref;

// Bullets fired over the standard board; every fighter stands on its own spot with a hit circle.
class BulletTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        // The fighters stand 5 units apart with hit circles of 0.5, so a bullet reaches several
        // only when a test moves them together. Bullets fired around {20, 20} are far from all of
        // them.
        Place(player, {0, -5}), Place(left, {-5, -5}), Place(right, {5, -5});
        Place(boss, {0, 5}), Place(claw, {5, 5});
        for (ChaState* cs : {player, left, right, boss, claw}) SetHitRadius(cs, 0.5f);
    }

    static void Place(ChaState* cs, glm::vec2 at) { cs->GetTransform().SetPosition(glm::vec3(at, 0.0f)); }
    static void SetHitRadius(ChaState* cs, float radius) {
        // The radius is written to the base and then rechecked, because the fighter's effective
        // properties are worked out from the base.
        cs->baseProp.hitRadius = radius;
        cs->AttrRecheck();
    }

    // A still bullet with logging hooks; tests adjust the model before firing.
    BulletModel LoggingModel(int hitTimes = 1, float sameTargetDelay = 0.1f) {
        BulletModel model("弹", "", "", nullptr, "", nullptr, "", nullptr, MoveType::fly, true, 0.45f, hitTimes,
                          sameTargetDelay);
        model.onCreate = [](BulletState*) { EventLog().push_back("create"); };
        model.onHit = [](BulletState*, ChaState* target) { EventLog().push_back("hit " + target->Name()); };
        model.onRemoved = [](BulletState*) { EventLog().push_back("removed"); };
        return model;
    }

    // Speed defaults to 0, so a bullet stays where it is fired unless a test asks for motion. The
    // result is a raw pointer; store it in a Ref if the bullet may be destroyed before it is read
    // again.
    BulletState* Fire(const BulletModel& model, ChaState* caster, glm::vec2 at, float duration = 1.0f,
                      float canHitAfterCreated = 0.0f, float speed = 0.0f, float degree = 0.0f) {
        return bullets().CreateBullet(
            BulletLauncher(model, Obj(caster), glm::vec3(at, 0.0f), degree, speed, duration, canHitAfterCreated));
    }

    BulletManager& bullets() { return *SceneVariants::bulletManager; }

    static int Count(const std::string& entry) {
        return static_cast<int>(std::count(EventLog().begin(), EventLog().end(), entry));
    }
    // The steps (1-based) at which the entry was logged.
    std::vector<int> StepsLogging(const std::string& entry, int steps) {
        // Compares counts before and after each step, so a step that logs the entry twice is still
        // listed once.
        std::vector<int> at;
        for (int i = 1; i <= steps; ++i) {
            const int before = Count(entry);
            Step();
            if (Count(entry) > before) at.push_back(i);
        }
        return at;
    }
};

TEST_F(BulletTest, FirstHitSpendsTheBulletWithoutItsRemovalHook) {
    // All three are in reach, but one allowed hit goes to the left hand, the first of them in
    // board order. Without a caster nobody is an ally, so it can be hit at all.
    Place(left, {0, 0}), Place(right, {0, 0.2f}), Place(boss, {0.2f, 0});
    Ref<BulletState> bullet = Fire(LoggingModel(1), nullptr, {0, 0});
    Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create", "hit left"}));
    EXPECT_FALSE(bullet);
    EXPECT_TRUE(bullets().bulletDict.empty());
    Step(3);
    EXPECT_EQ(Count("removed"), 0);
}

TEST_F(BulletTest, ArmingDelayHoldsHitsBackForWholeSteps) {
    Place(boss, {0, 0});
    Fire(LoggingModel(1), player, {0, 0}, 1.0f, 0.05f);
    // 0.05 s of arming at 0.02 s a step: three steps without hit tests.
    EXPECT_EQ(StepsLogging("hit boss", 6), (std::vector<int>{4}));
}

TEST_F(BulletTest, SameTargetDelayCountsDownBeforeTheHitTest) {
    Place(boss, {0, 0});
    // The first hit leaves a record of 0.03 s. Step 2 ages it to 0.01 s and blocks the hit; step 3
    // takes it below zero and hits again. The third hit, in step 5, uses up the bullet.
    Ref<BulletState> bullet = Fire(LoggingModel(3, 0.03f), player, {0, 0});
    // The record of 0.03 s is aged in the step that tests: it is gone in the second step after a hit.
    EXPECT_EQ(StepsLogging("hit boss", 8), (std::vector<int>{1, 3, 5}));
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Count("removed"), 0);
}

TEST_F(BulletTest, PlainRemoveStillHitsOnceThenRunsTheRemovalHook) {
    Place(boss, {0, 0});
    // Two hits are allowed, so the single hit below does not spend the bullet; it ends because of
    // the removal request, and that is why the removal hook runs.
    Ref<BulletState> bullet = Fire(LoggingModel(2), player, {0, 0});
    // With false the bullet is not destroyed here; it lives through one more step, hit test
    // included.
    bullets().RemoveBullet(bullet.Get(), false);
    EXPECT_TRUE(bullet);
    Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create", "hit boss", "removed"}));
    EXPECT_FALSE(bullet);
}

TEST_F(BulletTest, ExpiryAndImmediateRemoveRunTheRemovalHookOnce) {
    // 0.04 s lasts two steps. The extra steps that follow would show a removal hook that ran more
    // than once.
    Ref<BulletState> expiring = Fire(LoggingModel(), player, {20, 20}, 0.04f);
    Step(4);
    EXPECT_FALSE(expiring);
    EXPECT_EQ(Count("removed"), 1);

    Ref<BulletState> removed = Fire(LoggingModel(), player, {20, 20});
    // The bullet has its own copy of the model, so the hook can be exchanged after firing.
    removed->model.onRemoved = [this](BulletState* b) {
        EventLog().push_back("removed");
        bullets().RemoveBullet(b, true);  // a hook that removes again must not run twice
    };
    bullets().RemoveBullet(removed.Get(), true);
    // The Ref is already empty by now, so this passes null, which must be harmless. The total of 2
    // is one removal for each of the two bullets.
    bullets().RemoveBullet(removed.Get(), true);
    EXPECT_FALSE(removed);
    EXPECT_EQ(Count("removed"), 2);
    EXPECT_TRUE(bullets().bulletDict.empty());
}

// The expected names are listed in board order and compared in that order.
struct SideCase {
    const char* name;
    bool casterIsPlayer;
    bool hitFoe;
    bool hitAlly;
    std::vector<std::string> hit;
};

TEST_F(BulletTest, SidesDecideWhoIsHit) {
    // Without a caster everyone counts as a foe and no one as an ally: the foes-only row hits all
    // five and the allies-only row hits none.
    const std::vector<SideCase> cases = {
        {"player, foes only", true, true, false, {"boss", "claw"}},
        {"player, allies only", true, false, true, {"player", "left", "right"}},
        {"player, everyone", true, true, true, {"player", "left", "right", "boss", "claw"}},
        {"no caster, foes only", false, true, false, {"player", "left", "right", "boss", "claw"}},
        {"no caster, allies only", false, false, true, {}},
    };
    for (ChaState* cs : {player, left, right, boss, claw}) Place(cs, {0, 0});
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog().clear();
        // Ten allowed hits are more than the five fighters, so the bullet is not used up before
        // the last one is tested.
        BulletModel model = LoggingModel(10);
        model.hitFoe = c.hitFoe, model.hitAlly = c.hitAlly;
        model.onHit = [](BulletState*, ChaState* target) { EventLog().push_back(target->Name()); };
        Ref<BulletState> bullet = Fire(model, c.casterIsPlayer ? player : nullptr, {0, 0});
        Step();
        EventLog().erase(std::remove(EventLog().begin(), EventLog().end(), "create"), EventLog().end());
        EXPECT_EQ(EventLog(), c.hit);
        // The bullet still has hits left and would strike again during the next case. The removal
        // entry it logs is dropped by the clear at the top of the loop.
        bullets().RemoveBullet(bullet.Get(), true);
    }
}

TEST_F(BulletTest, CasterThatIsNoFighterCountsAsNoSide) {
    ObjectRef stone = Engine::GameObject::Create("stone");
    // One fighter from each side is in reach, so hitting both shows that neither side is treated
    // as the caster's own.
    Place(claw, {0, 0}), Place(player, {0, 0});
    BulletModel model = LoggingModel(10);
    BulletState* bullet =
        bullets().CreateBullet(BulletLauncher(model, stone, glm::vec3(0.0f), 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(bullet->propWhileCast, ChaProperty::zero);
    Step();
    EXPECT_EQ(Count("hit player"), 1);
    EXPECT_EQ(Count("hit claw"), 1);
}

TEST_F(BulletTest, ImmuneFighterIsPassedOverAndZeroHitRadiusNeverHit) {
    Place(boss, {0, 0}), Place(claw, {0, 0});
    SetHitRadius(claw, 0.0f);
    boss->SetImmuneTimeForce(5.0f);
    Ref<BulletState> bullet = Fire(LoggingModel(3), player, {0, 0});
    Step(2);
    EXPECT_EQ(Count("hit boss"), 0);
    // Passing over an immune fighter must leave no record; otherwise the same-target delay could
    // hold back the hit expected in the first step after immunity ends.
    EXPECT_TRUE(bullet->hitRecords.empty());
    boss->SetImmuneTimeForce(0.0f);
    Step();
    EXPECT_EQ(Count("hit boss"), 1);
    Step(10);
    EXPECT_EQ(Count("hit claw"), 0);
}

TEST_F(BulletTest, HitTimesZeroIsNeverStepped) {
    Place(boss, {0, 0});
    // The short life and the speed are there to be ignored: a stepped bullet would have moved and
    // run out within the ten steps.
    Ref<BulletState> bullet = Fire(LoggingModel(0), player, {0, 0}, 0.04f, 0.0f, 5.0f);
    Step(10);
    EXPECT_TRUE(bullet);
    EXPECT_TRUE(EventLog().empty());
    EXPECT_FLOAT_EQ(bullet->timeElapsed, 0.0f);
    EXPECT_EQ(bullet->GetTransform().Position(), glm::vec3(0.0f));
    bullets().RemoveBullet(bullet.Get(), true);
    // There is no create entry because that hook belongs to the first step, which never came;
    // removal on request still runs its hook.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"removed"}));
}

TEST_F(BulletTest, PauseHoldsMotionAndAge) {
    Ref<BulletState> bullet = Fire(LoggingModel(), player, {20, 20}, 1.0f, 0.0f, 5.0f);
    // One step first, so that position and age are no longer at their starting values when the
    // pause begins.
    Step();
    const glm::vec3 at = bullet->GetTransform().Position();
    const float age = bullet->timeElapsed;
    SceneVariants::Pause(true);
    Step(5);
    EXPECT_EQ(bullet->GetTransform().Position(), at);
    EXPECT_FLOAT_EQ(bullet->timeElapsed, age);
    SceneVariants::Pause(false);
    Step();
    EXPECT_GT(bullet->timeElapsed, age);
}

TEST_F(BulletTest, FlightFollowsTheFireDegreeWithoutAMotionScript) {
    Ref<BulletState> straight = Fire(LoggingModel(), player, {20, 20}, 1.0f, 0.0f, 5.0f);
    // Ten steps of 0.02 s at speed 5 cover 1 unit, from y = 20 to y = 21.
    Step(10);
    EXPECT_NEAR(straight->GetTransform().Position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(straight->GetTransform().Position().y, 21.0f, 1e-3f);
    // Degrees run from +y towards +x; the rotation target is the heading's negation.
    Ref<BulletState> sideways = Fire(LoggingModel(), player, {30, 30}, 1.0f, 0.0f, 5.0f, 90.0f);
    Step();
    EXPECT_NEAR(sideways->velocity().x, 5.0f, 1e-4f);
    EXPECT_NEAR(sideways->velocity().y, 0.0f, 1e-4f);
    EXPECT_NEAR(sideways->unitRotate->targetDegree, -90.0f, 1e-4f);
}

// The base heading is the fire degree when forever is set, otherwise the current rotation. The
// heading is that base plus the force's own angle, measured from +y towards +x.
struct SteerCase {
    float fireDegree;
    bool forever;
    float currentDegree;  // the object's rotation after the first step
    glm::vec3 force;
    float speed;
    glm::vec3 expected;
    float heading;
};

TEST_F(BulletTest, SetMoveForceTurnsTheForceByTheBaseHeading) {
    // Third row: force +y has angle 0 and the rotation is 270, so speed 4 gives (-4, 0). The
    // fourth row differs only in forever, so the base is 30 and the result is (4 sin 30, 4 cos
    // 30), about (2, 3.464). In the last row (1, 1) has angle 45, and 180 + 45 = 225; the force
    // keeps its length, so it is not normalised before the speed is applied.
    const std::vector<SteerCase> cases = {
        {0.0f, false, 0.0f, {0, 1, 0}, 2.0f, {0, 2, 0}, 0.0f},
        {0.0f, false, 0.0f, {1, 0, 0}, 2.0f, {2, 0, 0}, 90.0f},
        {30.0f, false, 270.0f, {0, 1, 0}, 4.0f, {-4, 0, 0}, 270.0f},
        {30.0f, true, 270.0f, {0, 1, 0}, 4.0f, {2, 3.4641016f, 0}, 30.0f},
        {90.0f, false, 180.0f, {1, 1, 0}, 1.0f, {-1, -1, 0}, 225.0f},
    };
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "degree " << c.fireDegree << " current " << c.currentDegree);
        BulletState* bullet = Fire(LoggingModel(), nullptr, {20, 20}, 1.0f, 0.0f, c.speed, c.fireDegree);
        bullet->useFireDegreeForever = c.forever;
        // A non-zero age puts the bullet past its first step; at age 0 the fire degree would be
        // used in place of the rotation set below.
        bullet->timeElapsed = 0.02f;
        SetEulerZ(bullet->GetGameObject(), c.currentDegree);
        bullet->SetMoveForce(c.force);
        EXPECT_NEAR(bullet->moveForce.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(bullet->moveForce.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(bullet->unitMove->velocity.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(bullet->unitRotate->targetDegree, -c.heading, 1e-3f);
        bullets().RemoveBullet(bullet, true);
    }
}

TEST_F(BulletTest, FirstStepSteersByTheFireDegreeAndTheMotionScriptSeesItsTarget) {
    BulletModel model = LoggingModel();
    std::vector<float> times;
    BulletTween tween = [&times](float t, BulletState*, const ObjectRef& target) {
        times.push_back(t);
        EXPECT_EQ(target->Name(), "claw");
        return glm::vec3(1.0f, 0.0f, 0.0f);
    };
    // Takes the last candidate, which the tween then expects to be the claw, the fighter
    // registered last.
    BulletTargettingFunction pick = [](BulletState*, const std::vector<ObjectRef>& targets) {
        return targets.back();
    };
    // Launched at z = 3 to show that the bullet is put on the plane z = 0 when it is created.
    BulletState* bullet = bullets().CreateBullet(
        BulletLauncher(model, Obj(player), glm::vec3(20, 20, 3), 0.0f, 1.0f, 1.0f, 0.0f, tween, pick));
    EXPECT_EQ(bullet->GetTransform().Position().z, 0.0f);
    Step();
    // The script's +x in the bullet's frame at fire degree 0 is world +x.
    EXPECT_NEAR(bullet->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bullet->velocity().y, 0.0f, 1e-4f);
    Step();
    ASSERT_EQ(times.size(), 2u);
    // The script gets the age from before the step is added: 0 in the first step and 0.02 in the
    // second.
    EXPECT_FLOAT_EQ(times[0], 0.0f);
    EXPECT_FLOAT_EQ(times[1], 0.02f);
}

TEST_F(BulletTest, HooksThatRemoveInTheMiddleOfAStepEndThatWork) {
    Place(boss, {0, 0}), Place(claw, {0, 0});
    // A hit hook that removes its own bullet: its removal hook runs once, no further fighter is hit.
    BulletModel model = LoggingModel(5);
    model.onHit = [this](BulletState* b, ChaState* target) {
        EventLog().push_back("hit " + target->Name());
        bullets().RemoveBullet(b, true);
    };
    Ref<BulletState> first = Fire(model, player, {0, 0});
    // A hit hook that destroys the next fighter in line: that fighter is simply passed over.
    BulletModel killer = LoggingModel(5);
    killer.onHit = [this](BulletState*, ChaState* target) {
        EventLog().push_back("killer hit " + target->Name());
        if (target == boss) Engine::Destroy(&claw->GetGameObject());
    };
    // Both bullets are in flight before the single step. The first is finished completely, removal
    // hook included, before the second is created in the log, so the order of the entries is
    // fixed.
    Ref<BulletState> second = Fire(killer, player, {0, 0});
    Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"create", "hit boss", "removed", "create", "killer hit boss"}));
    EXPECT_FALSE(first);
    // One of its five hits is spent, so it stays registered; the destroyed claw neither costs a
    // hit nor stops the step.
    EXPECT_TRUE(second);
    EXPECT_EQ(bullets().bulletDict.size(), 1u);
}

TEST_F(BulletTest, CreateHookThatRemovesTheBulletStopsItsFirstStep) {
    Place(boss, {0, 0});
    BulletModel model = LoggingModel();
    // Replaces the logging create hook, so the log holds just the removal. The boss stands in
    // reach, and a hit entry would show that the step went on after the bullet was gone.
    model.onCreate = [this](BulletState* b) { bullets().RemoveBullet(b, true); };
    Ref<BulletState> bullet = Fire(model, player, {0, 0});
    Step();
    EXPECT_FALSE(bullet);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"removed"}));
}

TEST_F(BulletTest, IdsCountUpAndGetBulletsKeepsRegistryOrder) {
    BulletState* a = Fire(LoggingModel(), player, {20, 20});
    BulletState* b = Fire(LoggingModel(), player, {20, 21});
    // Other tests fire bullets too, so expecting 1 here means that numbering starts again with the
    // managers that SetUp builds.
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->id, 2);
    EXPECT_EQ(a->propWhileCast, player->property());
    EXPECT_EQ(bullets().GetBullets(), (std::vector<BulletState*>{a, b}));
}

} // namespace
