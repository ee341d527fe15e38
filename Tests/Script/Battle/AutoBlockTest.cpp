/*
 * Steps the battle and checks how a body's 自动格挡 stacks follow its limbs: one more per step while
 * every limb holds the buff, one fewer otherwise, with a maximum of 5.
 */
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;

class AutoBlockTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }
    void GiveBlock(ChaState* cs) {
        cs->AddBuff(AddBuffInfo(buffRows.at("自动格挡"), Obj(cs), Obj(cs), 1, 1.0f, true, true));
    }
};

TEST_F(AutoBlockTest, TheBodyBuildsUpWhileEveryHandHoldsAndDecaysOtherwise) {
    GiveBlock(left);
    GiveBlock(right);
    Step(3);
    EXPECT_EQ(BuffStack(player, "自动格挡"), 3);
    EXPECT_EQ(BuffStack(boss, "自动格挡"), -1) << "its limb holds no block";
    Step(5);
    EXPECT_EQ(BuffStack(player, "自动格挡"), 5) << "up to the buff's maximum";

    // A stack of -1 empties the hand's buff. The body stays at 5 for the next step, then two steps
    // of decay leave 3.
    right->AddBuff(AddBuffInfo(buffRows.at("自动格挡"), Obj(right), Obj(right), -1, 1.0f, true, true));
    Step(1);  // the hand's emptied buff still counts in this step, then leaves
    Step(2);
    EXPECT_EQ(BuffStack(player, "自动格挡"), 3);
}

TEST_F(AutoBlockTest, AFullBlockIsStillRefreshedEveryStep) {
    GiveBlock(left);
    GiveBlock(right);
    Step(6);
    ASSERT_EQ(BuffStack(player, "自动格挡"), 5);
    const BuffObjRef block = player->GetBuffById("自动格挡").front();
    // These altered values show whether a body already at 5 is still re-added to: the stack cannot
    // rise, but the other fields are reset.
    block->permanent = false;
    block->duration = 0.3f;
    block->buffParam["left over"] = Engine::Any(1);
    Step(1);
    EXPECT_EQ(block->stack, 5);
    EXPECT_TRUE(block->permanent);
    EXPECT_FLOAT_EQ(block->duration, 1.0f);
    EXPECT_TRUE(block->buffParam.empty()) << "a re-add without parameters clears them";
}

// With the claw gone, no limb is left to lack the block, so the condition holds and the boss gains
// each step.
TEST_F(AutoBlockTest, ABodyWithoutLimbsGainsAStackEveryUnpausedStep) {
    actorManager->RemoveActor("claw");
    Step(2);
    EXPECT_EQ(BuffStack(boss, "自动格挡"), 2);
    SceneVariants::Pause(true);
    Step(2);
    EXPECT_EQ(BuffStack(boss, "自动格挡"), 2);
}
