/*
 * Exercises buff hooks that run for the attacker when a hit lands. Each test gives a fighter a
 * buff, builds a record and calls the hook through HitWith, then compares the edited record, the
 * remaining stacks, or the follow-up that was offered or started. No damage step runs between the
 * calls, so target health and shields are what the test sets up plus what the hooks themselves
 * change. Hooks that act once are called twice on the same buff to show that the second hit gets
 * nothing.
 */
#include "Tests/Script/DesignerScripts/BuffHooksFixture.h"

using namespace BattleTest;

class BuffHitTest : public BuffHooksFixture {
protected:
    // Takes the buff itself and not an id, so a test can choose between copies from different
    // casters and call the same one again.
    void HitWith(const BuffObjRef& buff, DamageInfoRef& info, ChaState* target) {
        ASSERT_TRUE(buff);
        buff->model.onHit(buff, info, target);
    }
    static ParamMap FollowUp(int count) {
        return {{"Skilling", std::string("拔刀斩")}, {"Skill", std::string("追击")}, {"SkillLevel", 2}, {"Count", count}};
    }
};

TEST_F(BuffHitTest, StrengthAddsPerStackToHarmfulPartsOnly) {
    const BuffObjRef strength = Give(left, "神力", 3);
    // Three stacks turn 2 into 5 and 1 into 4. The part at 0 stays 0, so strength does not add a
    // kind of damage that the hit lacked.
    DamageInfoRef hit = Record(left, boss, Damage(2, 0, 1), {DamageInfoTag::directDamage});
    HitWith(strength, hit, boss);
    EXPECT_EQ(hit->damage, Damage(5, 0, 4));
    DamageInfoRef heal = Record(left, boss, Damage(-4), {DamageInfoTag::directHeal});
    HitWith(strength, heal, boss);
    EXPECT_EQ(heal->damage, Damage(-4));
}

TEST_F(BuffHitTest, AStanceBonusCarryingASkillIsSpentOnTheWholeSide) {
    const SkillObjRef parry = Teach(left, "招架", "反击{1/1/1/1}次，伤害{4/5/6/7}");
    // The skill travels as the buff's parameter, and all three copies name left as caster, which
    // makes them one bonus shared by the side.
    for (ChaState* ally : {left, right, player}) Give(ally, "伤害+", 1, left, {}, parry);
    DamageInfoRef hit = Strike(left, boss, 5);
    HitWith(left->GetBuffById("伤害+").front(), hit, boss);
    // 5 plus 4, the first value of the second bracket. The stacks are spent before the per-stack
    // bonus is added; the other way round the result would be 10.
    EXPECT_EQ(hit->damage, Damage(9)) << "the skill's bonus, then 1 per stack left, which is none";
    for (ChaState* ally : {left, right, player}) EXPECT_EQ(BuffStack(ally, "伤害+"), 0);

    const BuffObjRef plain = Give(claw, "伤害+");
    for (int i = 0; i < 2; ++i) {
        DamageInfoRef again = Strike(claw, player, 5);
        HitWith(plain, again, player);
        EXPECT_EQ(again->damage, Damage(6));
    }
    EXPECT_EQ(plain->stack, 1) << "without a skill it is never consumed";
}

TEST_F(BuffHitTest, TheLowHealthFinisherActsOnlyOnTheBuffsFirstHit) {
    Teach(left, "鬼斩", "斩{1/1/1/1}，追加{6/7/8/9}");
    // Each Give copies this map, so both finishers start with their own Count of 0. The level in
    // the map does not pick the bonus: left knows the skill at level 1, so 6 is added and 3
    // becomes 9, where level 4 would add 9.
    const ParamMap values{{"HpRatio", 0.5f}, {"Skill", std::string("鬼斩")}, {"Skilling", std::string("鬼斩")},
                          {"SkillLevel", 4}, {"Count", 0}};
    const BuffObjRef finisher = Give(left, "血量额外伤害", 1, left, values);
    boss->resource->hp = 100;
    DamageInfoRef first = Strike(left, boss, 3);
    HitWith(finisher, first, boss);
    EXPECT_EQ(first->damage, Damage(9)) << "exactly half health counts";
    DamageInfoRef second = Strike(left, boss, 3);
    HitWith(finisher, second, boss);
    EXPECT_EQ(second->damage, Damage(3));

    // Needs the earlier Teach call, which registered the row; at() throws for an id that is not
    // there.
    right->LearnSkill(skillRows.at("鬼斩"));
    const BuffObjRef early = Give(right, "血量额外伤害", 1, right, values);
    // 150 of 200 is above the ratio of 0.5, so this hit gets no bonus and yet uses up the one
    // chance. The next hit at 10 health therefore stays at 3.
    boss->resource->hp = 150;
    DamageInfoRef healthy = Strike(right, boss, 3);
    HitWith(early, healthy, boss);
    boss->resource->hp = 10;
    DamageInfoRef late = Strike(right, boss, 3);
    HitWith(early, late, boss);
    EXPECT_EQ(late->damage, Damage(3)) << "the first hit spent it even on a healthy target";
}

TEST_F(BuffHitTest, BreakingAShieldOffersTheFollowUp) {
    AddTipLayer();
    const BuffObjRef breaker = Give(left, "破盾", 1, left, FollowUp(0));
    Give(boss, "护盾", 5, claw);
    DamageInfoRef weak = Strike(left, boss, 4);
    HitWith(breaker, weak, boss);
    EXPECT_TRUE(QTEPanel::Offers().empty()) << "4 does not break 5";
    // Damage equal to the shield is enough to break it; it need not be greater.
    DamageInfoRef strong = Strike(left, boss, 5);
    HitWith(breaker, strong, boss);
    ASSERT_EQ(QTEPanel::Offers().size(), 1u);
    EXPECT_EQ(QTEPanel::Offers().front().skilling, "拔刀斩");
    EXPECT_EQ(QTEPanel::Offers().front().level, 2);

    // The same record that has just earned an offer is used again, so the stance is what holds the
    // second offer back.
    Give(boss, "招架");
    HitWith(breaker, strong, boss);
    EXPECT_EQ(QTEPanel::Offers().size(), 1u) << "a parrying target never offers it";

    const BuffObjRef enemy = Give(claw, "破盾", 1, claw, FollowUp(0));
    Give(player, "护盾", 2, boss);
    DamageInfoRef hit = Strike(claw, player, 5);
    HitWith(enemy, hit, player);
    // An enemy attacker gets no offer to answer; its follow-up starts as a timeline straight away.
    EXPECT_TRUE(SceneVariants::GetCasterTimeline(Obj(claw), "追击"));
}

TEST_F(BuffHitTest, FactorsScaleTheRecordAsTheirRowsSay) {
    const BuffObjRef skillScale = Give(left, "战技伤害翻倍");
    // 5 x 1.5 is 7.5, rounded up to 8. The record tagged as a feint below keeps its 5.
    DamageInfoRef strike = Strike(left, boss, 5);
    HitWith(skillScale, strike, boss);
    EXPECT_EQ(strike->damage, Damage(8)) << "x 1.5 rounded up";
    DamageInfoRef feint = Record(left, boss, Damage(5), {DamageInfoTag::directDamage, DamageInfoTag::虚招});
    HitWith(skillScale, feint, boss);
    EXPECT_EQ(feint->damage, Damage(5));

    const BuffObjRef times = Give(right, "倍率伤害", 1, right, {{"ScaleDamage", 4}});
    DamageInfoRef hit = Record(right, boss, Damage(1, 2, 3), {DamageInfoTag::directDamage});
    HitWith(times, hit, boss);
    EXPECT_EQ(hit->damage, Damage(4, 8, 12));
    DamageInfoRef heal = Record(right, boss, Damage(-2), {DamageInfoTag::directHeal});
    HitWith(times, heal, boss);
    EXPECT_EQ(heal->damage, Damage(-8)) << "heals too";

    const BuffObjRef onBody = Give(player, "鬼切");
    DamageInfoRef body = Strike(player, boss, 1);
    HitWith(onBody, body, boss);
    // The same buff and the same damage against a limb: 1 becomes 3 on the body and stays 1 here.
    DamageInfoRef limb = Strike(player, claw, 1);
    HitWith(onBody, limb, claw);
    EXPECT_EQ(body->damage, Damage(3));
    EXPECT_EQ(limb->damage, Damage(1));
}

TEST_F(BuffHitTest, PowerOnHitGoesToEveryLivingAllyOnce) {
    const BuffObjRef power = Give(left, "击中增加能量", 1, left, {{"Count", 0}});
    right->dead = true;
    // The total is read after two hits, so a grant on the second one would show up in it. The dead
    // ally is there to be passed over.
    for (int i = 0; i < 2; ++i) {
        DamageInfoRef hit = Strike(left, boss, 1);
        HitWith(power, hit, boss);
    }
    EXPECT_EQ(player->resource->power, 12);
}

TEST_F(BuffHitTest, WeakPointTakesOnlyShieldsOfItsOwnCaster) {
    const BuffObjRef weak = Give(left, "弱点一击", 1, left);
    const BuffObjRef own = Give(boss, "护盾", 3, left);
    // Same id and amount as the first shield but another caster, which keeps the two as separate
    // buffs; the hook may take a stack from left's alone.
    const BuffObjRef other = Give(boss, "护盾", 3, claw);
    DamageInfoRef hit = Strike(left, boss, 1);
    HitWith(weak, hit, boss);
    EXPECT_EQ(own->stack, 2);
    EXPECT_EQ(other->stack, 3);
}
