/*
 * Calls the scripted area callbacks directly on areas made through the shared area manager, with
 * no simulation step in between. A callback leaves records in the shared damage queue, changes its
 * area or creates a new one, and the tests read the result back from there. The queue keeps its
 * records between calls, so a test that fires a second trap has to empty it first.
 */
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Aoe/AoeState.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/DesignerScripts/AoE.h"
#include "Script/DesingerTables/AoE.h"

using namespace BattleTest;
using DesignerScripts::AoE;

class AoeScriptsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }
    // Attack is written after creation, so the expected damage follows from the argument and not
    // from the caster's stats. 5.0f is the duration that a callback is later seen to keep or set
    // to 0.
    AoeState* Area(const AoeModel& model, ChaState* caster, glm::vec3 at, int attack = 0) {
        AoeState* aoe = SceneVariants::aoeManager->CreateAoE(
            std::make_shared<AoeLauncher>(model, Obj(caster), at, 1.0f, 5.0f, 0.0f));
        aoe->propWhileCreate.attack = attack;
        return aoe;
    }
    static void Place(ChaState* cs, glm::vec3 at) { cs->GetTransform().SetPosition(at); }
    static std::vector<DamageInfoRef> Queue() {
        const auto& queue = SceneVariants::damageManager->damageInfos;
        return std::vector<DamageInfoRef>(queue.begin(), queue.end());
    }
    // Takes the first queued record for cs. The fallback of -1000 matches none of the angles
    // compared here, so a missing record fails the check instead of passing as 0.
    static float DirectionTo(ChaState* cs) {
        for (const auto& info : Queue())
            if (info->defender == Obj(cs)) return info->degree;
        return -1000.0f;
    }
};

TEST_F(AoeScriptsTest, TheTrapHitsEnteringFoesWithItsFactorOfTheAttackAndGoes) {
    ChaState* imp = AddFighter("imp", {"怪物"}, 1, 10);
    Place(claw, {0, 4, 0});
    Place(boss, {3, 0, 0});
    Place(imp, {-1, 0, 0});
    AoeState* trap = Area(DesingerTables::AoE::data["陷阱"], player, {0, 0, 0}, 7);
    AoE::DoDamageToEnterCha(trap, {Obj(claw), Obj(boss), Obj(imp), Obj(left)});
    const auto queue = Queue();
    ASSERT_EQ(queue.size(), 3u) << "the caster's own side is spared";
    for (const auto& info : queue) {
        EXPECT_EQ(info->damage, Damage(6)) << "1 x (0.8 x 7), rounded up";
        EXPECT_FLOAT_EQ(info->criticalRate, 0.05f);
    }
    // Degrees run clockwise from straight up as seen from the trap at the origin: (0, 4) gives 0,
    // (3, 0) gives 90 and (-1, 0) gives -90.
    EXPECT_FLOAT_EQ(DirectionTo(claw), 0.0f) << "straight above";
    EXPECT_FLOAT_EQ(DirectionTo(boss), 90.0f);
    EXPECT_FLOAT_EQ(DirectionTo(imp), -90.0f);
    EXPECT_EQ(boss->animOrder, std::vector<std::string>{"Hurt"});
    EXPECT_EQ(std::count(BattleAudio::Played().begin(), BattleAudio::Played().end(), "技能/陷阱-触发"), 3);
    EXPECT_FLOAT_EQ(trap->duration, 0.0f);

    SceneVariants::damageManager->damageInfos.clear();
    AoeState* again = Area(DesingerTables::AoE::data["陷阱"], player, {0, 0, 0}, 7);
    claw->dead = true;
    AoE::DoDamageToEnterCha(again, {Obj(claw)});
    EXPECT_TRUE(Queue().empty());
    EXPECT_FLOAT_EQ(again->duration, 0.0f) << "an entry alone removes the trap";
}

TEST_F(AoeScriptsTest, ACasterThatIsNoFighterTreatsEveryoneAsAFoe) {
    AoeState* mist = Area(DesingerTables::AoE::data["血雾"], nullptr, {0, 0, 0}, 4);
    // The caster is now an object without a side to compare, so left and claw, who are on opposite
    // sides, both get a record.
    mist->caster = managers;
    AoE::OnChaEnter(mist, {Obj(left), Obj(claw)});
    ASSERT_EQ(Queue().size(), 2u);
    EXPECT_EQ(Queue().front()->damage, Damage(2));
    EXPECT_FLOAT_EQ(mist->duration, 5.0f) << "only the trap's pass removes its area";
}

TEST_F(AoeScriptsTest, AroundCasterJumpsOntoTheOrbit) {
    AoeModel plain;
    plain.id = "orbit";
    Place(player, {2, 1, 0});
    AoeState* orbit = Area(plain, player, {0, 0, 0});
    // Distance 1 at 90 degrees from the caster at (2, 1) is (3, 1). The area starts at the origin,
    // so the step to that point and the point itself have the same coordinates.
    orbit->tweenParam = MakeParams({1.0f, 90.0f});
    const auto first = AoE::AroundCaster(orbit, 1.0f);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->velocity.x, 3.0f, 1e-5f) << "one unit right of the caster";
    EXPECT_NEAR(first->velocity.y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(first->rotateToDegree, 90.0f);
    EXPECT_FLOAT_EQ(AoE::AroundCaster(orbit, 5.0f)->rotateToDegree, 90.0f);
    orbit->caster = ObjectRef();
    EXPECT_FALSE(AoE::AroundCaster(orbit, 1.0f));
}

TEST_F(AoeScriptsTest, ARemovedAreaCanLeaveAnotherBehind) {
    AoeModel leaves;
    leaves.id = "leaves";
    leaves.onRemovedParams = MakeParams({std::string("陷阱")});
    AoeState* first = Area(leaves, player, {1, 2, 0});
    const std::size_t before = SceneVariants::aoeManager->aoeDict.size();
    AoE::CreateAoeOnRemoved(first);
    ASSERT_EQ(SceneVariants::aoeManager->aoeDict.size(), before + 1);
    // Takes the last entry as the new area, which relies on later areas sorting after earlier
    // ones. The parameters name just an id, and radius and duration then come out as 0.01 and 0.
    const AoeState& made = *SceneVariants::aoeManager->aoeDict.rbegin()->second;
    EXPECT_EQ(made.model.id, "陷阱");
    EXPECT_FLOAT_EQ(made.radius, 0.01f);
    EXPECT_FLOAT_EQ(made.duration, 0.0f);
    EXPECT_EQ(made.caster, Obj(player));

    leaves.onRemovedParams = MakeParams({std::string("无此区域")});
    AoE::CreateAoeOnRemoved(Area(leaves, player, {0, 0, 0}));
    // Two more than before: the area left by the first removal and the one Area has just launched
    // for this call.
    EXPECT_EQ(SceneVariants::aoeManager->aoeDict.size(), before + 2) << "an unknown id creates nothing";
}
