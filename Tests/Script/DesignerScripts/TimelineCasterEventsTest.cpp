/*
 * Calls single caster events directly on a hand-made timeline run and checks what they leave on
 * the fighters, in the run, in the log and in the audio queue. RunOf gives each test a run that
 * carries little more than its caster; an event reads the caster from it and may keep a result in
 * the run's values for a later event. Events that only give an order, such as a forced move, show
 * their effect after Step has advanced the battle.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesignerScripts/Timeline/CasterEvents.h"
#include "Engine/Core/Log.h"
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;
using DesignerScripts::CasterEvents;

namespace {
class TimelineCasterEventsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }
    // The model gets an empty list and the source is an empty Any, so an event can take its caster
    // from the run but no source skill. Each call makes a new run with its own stored values.
    TimelineObjRef RunOf(ChaState* caster, const std::string& id = "劈砍") {
        return std::make_shared<TimelineObj>(TimelineModel(id, {}, 1.0f, TimelineGoTo::Null), caster->Self(),
                                             Engine::Any());
    }
};
} // namespace

TEST_F(TimelineCasterEventsTest, MovesStopTwoUnitsShortOfTheTargetOnTheLineFromTheCaster) {
    struct Case {
        const char* caster;
        glm::vec3 from, target, destination;
        float turn;
    };
    // A point 2 units from the origin on the diagonal has two equal parts of 2 / sqrt(2) =
    // sqrt(2), about 1.414, so the move from (-3, -3) towards (0, 0) ends at (-1.414, -1.414). In
    // the first row the gap is 6, so the caster travels 4 units, from y = -3 to y = 1.
    const float r = std::sqrt(2.0f);
    const Case cases[] = {{"left", {0, -3, 0}, {0, 3, 0}, {0, 1, 0}, 0.0f},
                          {"claw", {0, 3, 0}, {0, -3, 0}, {0, -1, 0}, -360.0f},
                          {"left", {-3, -3, 0}, {0, 0, 0}, {-r, -r, 0}, -45.0f}};
    for (const Case& c : cases) {
        ChaState* caster = SceneVariants::GetActor(c.caster);
        ChaState* target = caster == left ? boss : player;
        // Both places are set anew for each case because left appears twice and would otherwise
        // start where its first move ended.
        caster->GetTransform().SetPosition(c.from);
        target->GetTransform().SetPosition(c.target);
        CasterEvents::CasterForceMoveToTarget(RunOf(caster), MakeParams({0.1f}));
        // The turn is compared as a plain number and before any step runs, so -360 would not pass
        // for 0.
        EXPECT_FLOAT_EQ(caster->rotateToOrder, c.turn) << c.caster;
        Step(10);
        EXPECT_NEAR(caster->GetTransform().Position().x, c.destination.x, 1e-4f) << c.caster;
        EXPECT_NEAR(caster->GetTransform().Position().y, c.destination.y, 1e-4f) << c.caster;
    }
}

TEST_F(TimelineCasterEventsTest, BodyModResourceKeepsTheBodyAliveAndLetsHealsThrough) {
    struct Case {
        int hp, change, expected;
    };
    // The floor is 1 hp: 6 - 6 = 0 and 4 - 6 = -2 both end at 1, while 7 - 6 = 1 gets there
    // without it. A heal is a plain sum, 3 + 5 = 8.
    const Case cases[] = {{6, -6, 1}, {4, -6, 1}, {7, -6, 1}, {100, -6, 94}, {3, 5, 8}, {1, -6, 1}};
    for (const Case& c : cases) {
        player->resource = std::make_shared<ChaResource>(c.hp, 10, 100);
        const auto change = std::make_shared<ChaResource>(c.change, 0, 0);
        CasterEvents::BodyModResource(RunOf(left), MakeParams({change}));
        EXPECT_EQ(player->resource->hp, c.expected) << c.hp << " hp, change " << c.change;
        // The parameters share this record, so flooring the loss inside it, say from -6 to -5 for
        // a body with 6 hp, would alter every later use of the row.
        EXPECT_EQ(change->hp, c.change) << "the row's record keeps its value";
        EXPECT_EQ(left->resource->hp, 30) << "the change goes to the body, not the caster";
    }
}

TEST_F(TimelineCasterEventsTest, PickersStoreOneFighterPerRun) {
    const TimelineObjRef run = RunOf(left);
    CasterEvents::RandomEnemy(run, EmptyParams());
    CasterEvents::RandomAlly(run, EmptyParams());
    ChaState* enemy = CasterEvents::StoredPick(run, "RandomEnemy");
    ChaState* ally = CasterEvents::StoredPick(run, "RandomAlly");
    ASSERT_TRUE(enemy == boss || enemy == claw);
    // The caster itself is a valid ally pick.
    ASSERT_TRUE(ally == player || ally == left || ally == right);
    for (int i = 0; i < 10; ++i) CasterEvents::RandomEnemy(run, EmptyParams());
    EXPECT_EQ(CasterEvents::StoredPick(run, "RandomEnemy"), enemy) << "a run keeps its first pick";

    boss->dead = claw->dead = true;
    // A new run is needed because the first one still holds the enemy it picked earlier.
    const TimelineObjRef lonely = RunOf(left);
    CasterEvents::RandomEnemy(lonely, EmptyParams());
    // The key must exist even when there is nobody to pick, so the map is asked directly as well
    // as through StoredPick.
    EXPECT_TRUE(lonely->values.count("RandomEnemy")) << "no enemy is stored as none";
    EXPECT_EQ(CasterEvents::StoredPick(lonely, "RandomEnemy"), nullptr);
    const glm::vec3 before = left->GetTransform().Position();
    CasterEvents::CasterForceMoveToRandom(lonely, MakeParams({0.1f}));
    Step(10);
    EXPECT_EQ(left->GetTransform().Position(), before);
}

TEST_F(TimelineCasterEventsTest, EffectEventsWithoutAnEffectShowNothing) {
    Engine::LogCapture log;
    const TimelineObjRef run = RunOf(left);
    // Counts again at each call, so the same lambda serves before and after the effect that does
    // appear.
    const auto bound = [&] { return left->bindPoints->GetBindPointByKey("Body")->bindObjects.size(); };
    CasterEvents::PlaySightEffectOnCaster(run, EmptyParams());
    CasterEvents::PlaySightEffectOnCaster(run, MakeParams({std::string("Body"), std::string("")}));
    CasterEvents::PlaySightEffectOnCaster(run, MakeParams({std::string("Body"), std::string("Effect/无此特效")}));
    CasterEvents::PlaySightEffectOnBody(run, MakeParams({std::string("Body")}));
    CasterEvents::CreateSightEffect(run, MakeParams({std::string("")}));
    EXPECT_EQ(bound(), 0u);
    EXPECT_EQ(player->bindPoints->GetBindPointByKey("Body")->bindObjects.size(), 0u);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(log.Contains("Effect/无此特效", Engine::LogLevel::Warning));

    // No key is passed, so only the count can be checked; the next call passes "k" and can look
    // its object up by that key.
    CasterEvents::PlaySightEffectOnCaster(run, MakeParams({std::string("Body"), std::string("Effect/hit")}));
    EXPECT_EQ(bound(), 1u) << "a known effect is shown under a generated key";
    CasterEvents::PlaySightEffectOnBody(run, MakeParams({std::string("Body"), std::string("Effect/hit"), std::string("k")}));
    EXPECT_EQ(player->bindPoints->GetBindPointByKey("Body")->bindObjects.count("k"), 1u);
}

TEST_F(TimelineCasterEventsTest, AnimationsAndSoundsAreQueued) {
    const TimelineObjRef run = RunOf(left);
    // Moving at 90 degrees while facing 0 selects the "Right" variant, but only for the call whose
    // flag is true. The empty name and the empty parameter list add nothing to the queue.
    run->values["faceDegree"] = 0.0f;
    run->values["moveDegree"] = 90.0f;
    CasterEvents::CasterPlayAnim(run, MakeParams({std::string("Attack"), false}));
    CasterEvents::CasterPlayAnim(run, MakeParams({std::string("Attack"), true}));
    CasterEvents::CasterPlayAnim(run, MakeParams({std::string(""), true}));
    CasterEvents::CasterPlayAnim(run, EmptyParams());
    EXPECT_EQ(left->animOrder, (std::vector<std::string>{"Attack", "AttackRight"}));

    // The run is null here, so PlayAudio has to work from its parameters alone.
    CasterEvents::PlayAudio(nullptr, MakeParams({std::string("技能/攻击动作配音")}));
    CasterEvents::PlayAudio(nullptr, EmptyParams());
    EXPECT_EQ(BattleAudio::Played(), std::vector<std::string>{"技能/攻击动作配音"});
}
