/*
 * Checks how fighters die, come back, end the battle and get pushed by hits. A limb that dies
 * revives by itself through a chain of tweens, while a main body's death shows the end panel
 * unless it carries a revive buff. Deaths are brought about through ModResource or Kill, and
 * CanBeKilledByDamageInfo is asked for a verdict without any damage being applied. RunFrames moves
 * the tweens at 60 frames a second; Step moves the battle clocks.
 */
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;

class DeathTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        right->cfg()->buffs = {"自动格挡"};
        right->SetImmuneTime(0.0f);
        right->AddBuff(AddBuffInfo(buffRows.at("自动格挡"), Obj(right), Obj(right), 2, 1.0f, true, true));
    }
};

TEST_F(DeathTest, ALimbFlipsDownAndRevivesAfterItsReliveTimeOnTweens) {
    right->ModResource(ChaResource(-500, 0, 0));
    ASSERT_TRUE(right->dead);
    EXPECT_FLOAT_EQ(right->immuneTime(), 1.0f);
    SceneVariants::Pause(true);  // the revive runs on tweens, not held by the pause flag
    // 0.167 + 1.0 + 0.167 + 0.167 s of flips and fill, at 60 frames a second.
    RunFrames(85);
    EXPECT_TRUE(right->dead);
    RunFrames(15);
    EXPECT_FALSE(right->dead);
    EXPECT_EQ(right->resource->hp, 30);
    EXPECT_EQ(right->resource->power, 0);
    EXPECT_FLOAT_EQ(right->immuneTime(), 0.0f);
    EXPECT_EQ(BuffStack(right, "自动格挡"), 3) << "configured buffs come back with one more stack";
    EXPECT_FLOAT_EQ(right->chaFlip->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(right->bindPoints->GetBindPointByKey("Body")->bindObjects.count("Back"), 0u);
}

TEST_F(DeathTest, MainBodiesEndTheBattleUnlessTheyCarryRevive) {
    AddTipLayer();
    boss->AddBuff(AddBuffInfo(buffRows.at("复活"), Obj(boss), Obj(boss), 1, 1.0f, true, true));
    boss->ModResource(ChaResource(-1000, 0, 0));
    EXPECT_TRUE(EndPanel::Shown().empty()) << "a revive buff saves the body";
    EXPECT_FALSE(SceneVariants::Is战斗中());
    player->ModResource(ChaResource(-1000, 0, 0));
    EXPECT_EQ(EndPanel::Shown(), std::vector<bool>{false});
    // Killing a body that is already dead must not show a second result.
    player->Kill();
    EXPECT_EQ(EndPanel::Shown().size(), 1u);
}

TEST_F(DeathTest, LethalityUsesTheValueRuleAndNeverKillsTheImmuneOrByHeals) {
    struct Case {
        int amount;
        float crit;
        float immune;
        std::vector<DamageInfoTag> tags;
        bool lethal;
    };
    // Right has 30 health, so 30 kills and 29 does not. With a crit chance of 0.1 the 15 counts
    // double, 2 * 15 = 30.
    const Case cases[] = {{30, 0.0f, 0.0f, {}, true},  {29, 0.0f, 0.0f, {}, false},
                          {15, 0.1f, 0.0f, {}, true},  {30, 0.0f, 0.5f, {}, false},
                          {-50, 0.0f, 0.0f, {DamageInfoTag::directHeal}, false}};
    for (const Case& c : cases) {
        // Set for each case, also back to 0, so the heal is not judged under the immunity of the
        // case before it.
        right->SetImmuneTimeForce(c.immune);
        const DamageInfo record(nullptr, Obj(right), Damage(c.amount), DamageEffect(), 0.0f, c.crit, c.tags);
        EXPECT_EQ(right->CanBeKilledByDamageInfo(record), c.lethal) << c.amount;
    }
}

TEST_F(DeathTest, KnockBacksReturnToTheOriginOfTheFirstEvenWhenHitsOverlap) {
    right->GetTransform().SetLocalPosition(glm::vec3(1.0f, 2.0f, 0.0f));
    const DamageInfo heavy(nullptr, Obj(right), Damage(60), DamageEffect(), 0.0f, 0.0f, {DamageInfoTag::directDamage});
    right->HurtMove(heavy);
    RunFrames(30);
    EXPECT_GT(right->GetTransform().LocalPosition().y, 2.3f) << "on its way along +y, 0.9 units over 1 s";
    EXPECT_LT(right->GetTransform().LocalPosition().y, 2.9f);
    // Comes 0.5 s into the first push, with the card away from its place. The point to return to
    // must stay (1, 2), not the position reached by now.
    right->HurtMove(heavy);
    RunFrames(100);
    EXPECT_NEAR(right->GetTransform().LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(right->GetTransform().LocalPosition().y, 2.0f, 1e-4f) << "repeated hits do not walk the card away";

    const DamageInfo light(nullptr, Obj(right), Damage(1), DamageEffect(), 90.0f, 0.0f, {DamageInfoTag::directDamage});
    right->HurtMove(light);
    RunFrames(1);
    EXPECT_NEAR(right->GetTransform().LocalPosition().x, 1.0f - 0.07f, 1e-3f) << "a degree of 90 pushes along -x by the minimum distance";
}

TEST_F(DeathTest, ADeadFightersClocksStandStill) {
    const SkillObjRef slash = Learn(right, "劈砍");
    slash->cooldown = 0.5f;
    // Writing the flag alone leaves out the death handling that Kill would bring. The five steps
    // below are 0.1 s, time that must not come off either clock.
    right->dead = true;
    right->SetImmuneTimeForce(0.7f);
    Step(5);
    EXPECT_FLOAT_EQ(slash->cooldown, 0.5f);
    EXPECT_FLOAT_EQ(right->immuneTime(), 0.7f);
}
