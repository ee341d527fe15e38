/*
 * Exercises buff hooks that run when the carrier is hit. A test gives a fighter a buff, builds a
 * damage record by hand and passes it to Hurt; the hook then edits that record, queues further
 * records, or changes buffs, timelines and control flags, and the test reads those places.
 * Overkill is also sent through the real damage queue, because its result depends on the order of
 * steps there. The queue, the audio log and the follow-up offers are shared, so several checks
 * count on what earlier calls in the same test left behind.
 */
#include "Tests/Script/DesignerScripts/BuffHooksFixture.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/Battle/Unit/HurtFlash.h"
#include "Engine/Core/Time.h"

using namespace BattleTest;

class BuffBeHurtTest : public BuffHooksFixture {
protected:
    // Runs the be-hurt hook of the carrier's buff id, as the damage pipeline does.
    void Hurt(ChaState* carrier, const std::string& id, DamageInfoRef& info, ChaState* attacker) {
        // Runs the hook of the first buff with this id and no other hook the carrier may have. A
        // failed assertion here leaves just this helper, so the calling test goes on with an
        // unchanged record.
        const auto found = carrier->GetBuffById(id);
        ASSERT_FALSE(found.empty()) << id;
        found.front()->model.onBeHurt(found.front(), info, attacker);
    }
    bool Played(const std::string& clip) const {
        const auto& played = BattleAudio::Played();
        return std::find(played.begin(), played.end(), clip) != played.end();
    }
};

TEST_F(BuffBeHurtTest, AutoBlockOnALimbAtRestWorksInSinglePrecision) {
    struct Case {
        const char* what;
        float ratio;
        bool casting;
        bool ignoresStance;
        // Damage still in the record after the hook; inside the loop the plain name left is the
        // attacking fighter.
        int left;
        float crit;
    };
    // In the first case 10 x (1 - 0.7f) comes to exactly 3 in float. Kept in double, the same
    // product is slightly above 3, and rounding up would make it 4. The last two cases keep both
    // the damage and the critical rate, which tells an absent block from a block with ratio 0.
    for (const Case& c : {Case{"ratio 0.7 leaves 3, not 4", 0.7f, false, false, 3, 0.0f},
                          Case{"ratio 0 only drops the critical mark", 0.0f, false, false, 10, 0.0f},
                          Case{"a casting limb does not block", 0.7f, true, false, 10, 1.0f},
                          Case{"a hit past the stance is never blocked", 0.7f, false, true, 10, 1.0f}}) {
        // One claw serves all the cases, so both inputs are set anew on each pass and nothing
        // carries over from the casting case.
        claw->cfg()->blockDamageRatio = c.ratio;
        claw->timelineControlState.canUseSkill = !c.casting;
        Give(claw, "自动格挡");
        DamageInfoRef hit = Strike(left, claw, 10);
        if (c.ignoresStance) hit->tags.push_back(DamageInfoTag::无视架势);
        Hurt(claw, "自动格挡", hit, left);
        EXPECT_EQ(hit->damage.physics, c.left) << c.what;
        EXPECT_FLOAT_EQ(hit->criticalRate, c.crit) << c.what;
    }
}

TEST_F(BuffBeHurtTest, AParryStopsTheAttackerAndEndsTheStanceForTheWholeSide) {
    Teach(left, "招架", "反击{2/3/4/5}次");
    // All three copies name left as caster, so they belong to one stance; parrying with left's
    // copy has to end the other two as well.
    for (ChaState* ally : {left, right, player}) Give(ally, "招架", 1, left);
    // Gives the attacker a running timeline and a blocked control state, so that the parry has
    // something to remove and something to restore.
    SceneVariants::CreateTimeline(timelineRows.at("劈砍"), Obj(claw), Engine::Any());
    claw->timelineControlState.canUseSkill = false;

    DamageInfoRef hit = Strike(claw, left, 10);
    Hurt(left, "招架", hit, claw);
    EXPECT_EQ(hit->damage, Damage(0));
    EXPECT_TRUE(Played("技能/格挡3"));
    ASSERT_EQ(hit->addBuffs.size(), 1u) << "the blocker gets its next card at once";
    EXPECT_EQ(hit->addBuffs.front().buffModel.id, "出手时间0");
    EXPECT_EQ(hit->addBuffs.front().target, Obj(left));
    EXPECT_FALSE(SceneVariants::GetCasterTimeline(Obj(claw), "劈砍")) << "the attacker's timelines are removed";
    for (ChaState* ally : {left, right, player}) {
        EXPECT_EQ(BuffStack(ally, "招架"), 0) << ally->GetGameObject().Name();
        const auto bonus = ally->GetBuffById("伤害+");
        ASSERT_EQ(bonus.size(), 1u);
        // Each ally's bonus refers to the blocker's skill, not to one of the ally's own; the
        // on-hit hook of that bonus later takes its damage from this skill.
        EXPECT_EQ(bonus.front()->param.Get<SkillObjRef>(), left->GetSkillById("招架"));
    }

    // Brackets the delay from both sides: control is still blocked after 20 steps and is back
    // after 26, so the test does not depend on one exact step.
    Step(20);
    EXPECT_FALSE(claw->timelineControlState.canUseSkill) << "returned only 0.5 s later";
    Step(6);
    EXPECT_TRUE(claw->timelineControlState.canUseSkill);
}

TEST_F(BuffBeHurtTest, ABreakingAttackerGetsHalfThroughAndABlockReflects) {
    Give(claw, "招架破坏");
    Teach(left, "格挡", "格挡{4/5/6/7}点，反伤{6/7/8/9}点");
    Give(left, "格挡");
    // Half of 9 is 4.5, which rounds up to 5. The reflected 6 is the first value of the second
    // bracket, as left knows the skill at level 1.
    DamageInfoRef hit = Strike(claw, left, 9);
    Hurt(left, "格挡", hit, claw);
    EXPECT_EQ(hit->damage, Damage(5)) << "half, rounded up";
    EXPECT_TRUE(Played("技能/格挡1"));
    EXPECT_TRUE(hit->addBuffs.empty());
    const auto reflected = QueuedFor(claw);
    ASSERT_EQ(reflected.size(), 1u);
    EXPECT_EQ(reflected.front()->damage, Damage(6));
    EXPECT_TRUE(reflected.front()->HasTag(DamageInfoTag::periodDamage));

    // Carries the feint tag in place of the real-strike tag, so the renewed stance must leave all
    // 9 in place.
    DamageInfoRef feint = Record(claw, left, Damage(9), {DamageInfoTag::directDamage, DamageInfoTag::虚招});
    Give(left, "格挡");
    Hurt(left, "格挡", feint, claw);
    EXPECT_EQ(feint->damage, Damage(9)) << "only real strikes are parried";
}

TEST_F(BuffBeHurtTest, ShieldsAbsorbPerPartAndTheSetRefillsThem) {
    struct Case {
        int shield;
        Damage hit;
        Damage through;
        int left;
    };
    // A shield of 10 takes 6 and keeps 4; a shield of 3 lets 3 of 6 through. In the last case the
    // parts do not draw on the shield in turn: 3 would use up all but 1 of the 4 and let 1 of the
    // second part through, yet both parts are expected at 0.
    for (const Case& c : {Case{10, Damage(6), Damage(0), 4}, Case{3, Damage(6), Damage(3), 0}, Case{4, Damage(3, 2), Damage(0, 0), 0}}) {
        player->buffs.clear();
        const BuffObjRef shield = Give(player, "护盾", c.shield, boss);
        DamageInfoRef hit = Record(boss, player, c.hit, {DamageInfoTag::directDamage});
        Hurt(player, "护盾", hit, boss);
        EXPECT_EQ(hit->damage, c.through) << c.shield;
        EXPECT_EQ(shield->stack, c.left) << c.shield;
    }

    player->buffs.clear();
    // Four stacks make the set complete, and its arrival gives each ally a shield of 2. The hit
    // below takes 1, then the set adds 2 again: 2 - 1 + 2 = 3.
    Give(player, "森严壁垒", 4);
    EXPECT_EQ(BuffStack(left, "护盾"), 2) << "the full set shields every ally";
    const BuffObjRef shield = player->GetBuffById("护盾").front();
    DamageInfoRef hit = Record(boss, player, Damage(1), {DamageInfoTag::directDamage});
    Hurt(player, "护盾", hit, boss);
    EXPECT_EQ(shield->stack, 3) << "left at 1, then refilled by 2";
    ASSERT_NE(player->GetComponent<Hud>()->GetHud(nullptr, "护盾"), nullptr);
}

TEST_F(BuffBeHurtTest, HitStopScalesWithTheHitAndTheDyingBlinkFollowsHealth) {
    Engine::Ref<HurtFlash> flash = boss->GetComponentInChildren<HurtFlash>();
    Give(boss, "Buff026");
    struct Case {
        int hit;
        int frames;
        int hp;
        bool dying;
    };
    // The boss has 200 health at full, and the pair 60 and 61 fixes the limit of the dying blink:
    // 60 still counts, 61 does not. Since 61 comes after 60, the last case also shows that a
    // running blink is stopped.
    for (const Case& c : {Case{2, 4, 200, false}, Case{10, 10, 60, true}, Case{50, 18, 61, false}}) {
        boss->resource->hp = c.hp;
        DamageInfoRef hit = Strike(left, boss, c.hit);
        Hurt(boss, "Buff026", hit, left);
        EXPECT_EQ(flash->dying.IsRunning(), c.dying) << c.hit;
        // Stops one frame short of the expected length, then goes one past it: for the hit of 2,
        // time is still frozen after 3 frames and runs again after 5.
        RunFrames(c.frames - 1);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f) << c.hit;
        EXPECT_TRUE(flash->hurtOn) << "the flash lasts the frames as seconds";
        RunFrames(2);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << c.hit;
        EXPECT_FALSE(flash->hurtOn);
    }
}

TEST_F(BuffBeHurtTest, VulnerabilityAddsPerStackAndIsSpent) {
    DamageInfoRef heal = Record(boss, left, Damage(-4), {DamageInfoTag::directHeal});
    Give(left, "易伤", 3, boss);
    Hurt(left, "易伤", heal, boss);
    EXPECT_EQ(heal->damage, Damage(-4));
    EXPECT_EQ(BuffStack(left, "易伤"), 3);

    // Three stacks add 3 to each part that already does damage: 5 becomes 8, 2 becomes 5, and the
    // part at 0 stays 0. The heal above neither changed nor used up a stack.
    DamageInfoRef hit = Record(boss, left, Damage(5, 0, 2), {DamageInfoTag::directDamage});
    Hurt(left, "易伤", hit, boss);
    EXPECT_EQ(hit->damage, Damage(8, 0, 5));
    EXPECT_EQ(BuffStack(left, "易伤"), 0);

    left->buffs.clear();
    Give(left, "观世正宗");
    Give(left, "易伤", 3, boss);
    DamageInfoRef again = Record(boss, left, Damage(5), {DamageInfoTag::directDamage});
    Hurt(left, "易伤", again, boss);
    EXPECT_EQ(BuffStack(left, "易伤"), 2) << "the set keeps all but one stack";
}

TEST_F(BuffBeHurtTest, BodyDamageAndOverkillPassToTheSidesBody) {
    Give(claw, "额外躯体伤害");
    DamageInfoRef hit = Strike(left, claw, 10);
    Hurt(claw, "额外躯体伤害", hit, left);
    EXPECT_EQ(hit->damage, Damage(10)) << "the limb is not spared";
    auto toBody = QueuedFor(boss);
    ASSERT_EQ(toBody.size(), 1u);
    EXPECT_EQ(toBody.front()->damage, Damage(3));
    EXPECT_TRUE(toBody.front()->HasTag(DamageInfoTag::实招));
    ClearQueue();

    // The claw still has the first buff, but Hurt runs just the hook it is asked for, so one
    // record is expected. With 5 health left, a hit of 8 passes on 8 - 5 = 3.
    Give(claw, "百鬼夜行");
    claw->resource->hp = 5;
    DamageInfoRef big = Strike(left, claw, 8);
    big->damage = big->damage * 1;
    Hurt(claw, "百鬼夜行", big, nullptr);
    EXPECT_EQ(big->damage, Damage(8));
    toBody = QueuedFor(boss);
    ASSERT_EQ(toBody.size(), 1u) << "also when the attacker is gone";
    EXPECT_EQ(toBody.front()->damage, Damage(3));
}

TEST_F(BuffBeHurtTest, AFeintOffersTheFollowUpToThePlayerAndQueuesItForTheEnemy) {
    AddTipLayer();
    // The attacker is the one who has to know the skill: its second bracket at level 1 supplies
    // the follow-up level 2, while the Skill value of the target's buff names what follows.
    Teach(left, "佯攻", "佯攻{1/2/3/4}，追加{2/3/4/5}级");
    Give(boss, "佯攻", 1, boss, {{"Skill", std::string("追击")}});
    DamageInfoRef hit = Strike(left, boss, 4);
    Hurt(boss, "佯攻", hit, left);
    ASSERT_EQ(QTEPanel::Offers().size(), 1u);
    EXPECT_EQ(QTEPanel::Offers().front().cs, left);
    EXPECT_EQ(QTEPanel::Offers().front().skill, "追击");
    EXPECT_EQ(QTEPanel::Offers().front().level, 2);

    DamageInfoRef plain = Strike(left, boss, 4, 0.0f);
    Hurt(boss, "佯攻", plain, left);
    EXPECT_EQ(QTEPanel::Offers().size(), 1u) << "only critical hits are feints";

    Teach(claw, "佯攻", "佯攻{1/2/3/4}，追加{3/3/4/5}级");
    Give(player, "佯攻", 1, player, {{"Skill", std::string("追击")}});
    DamageInfoRef enemy = Strike(claw, player, 4);
    Hurt(player, "佯攻", enemy, claw);
    EXPECT_EQ(QTEPanel::Offers().size(), 1u);
    EXPECT_TRUE(SceneVariants::GetCasterTimeline(Obj(claw), "追击")) << "the enemy appends the skill";
}

TEST_F(BuffBeHurtTest, WithoutAnAttackerTheAttackerBranchesAreSkipped) {
    Give(left, "招架", 1, left);
    // Apart from the missing attacker this is a direct, real strike, so the unchanged 7 and the
    // remaining stance come from the null attacker alone.
    DamageInfoRef hit = Record(nullptr, left, Damage(7), {DamageInfoTag::directDamage, DamageInfoTag::实招}, 1.0f);
    Hurt(left, "招架", hit, nullptr);
    EXPECT_EQ(hit->damage, Damage(7));
    EXPECT_EQ(BuffStack(left, "招架"), 1);
}

TEST_F(BuffBeHurtTest, AHitDuringTheCastBarCastsAtOnceAndTheCardIsNotLost) {
    const SkillObjRef slash = Learn(left, "劈砍");
    // A cast time above zero makes the card wait behind the cast bar instead of taking effect at
    // once.
    slash->time = 1.0f;
    bool cast = false;
    left->Cast技能条(slash, cast);
    ASSERT_TRUE(cast);
    Step();
    ASSERT_TRUE(left->HasBuff("技能条"));
    Give(left, "受击立即出手");
    DamageInfoRef hit = Strike(claw, left, 1);
    Hurt(left, "技能条", hit, claw);
    // The hook shortens the bar to 0.02 s and drops its timeline. The card still takes effect when
    // the shortened buff runs out, which the steps below allow for.
    EXPECT_FLOAT_EQ(left->GetBuffById("技能条").front()->duration, 0.02f);
    EXPECT_FALSE(SceneVariants::GetCasterTimeline(Obj(left), "技能条"));
    Step(3);
    EXPECT_NE(std::find(EventLog().begin(), EventLog().end(), "劈砍@0"), EventLog().end()) << "the effect ran";
}

TEST_F(BuffBeHurtTest, OverkillIsMeasuredBeforeTheCriticalDoubling) {
    Give(claw, "百鬼夜行");
    claw->resource->hp = 5;
    // The overkill is 8 - 5 = 3, so the body drops from 200 to 197. Measured after the critical
    // doubling it would be 16 - 5 = 11 and leave 189.
    SceneVariants::CreateDamage(Obj(left), Obj(claw), Damage(8), DamageEffect(), 0.0f, 1.0f, {DamageInfoTag::directDamage});
    Step();
    EXPECT_TRUE(claw->dead);
    EXPECT_EQ(boss->resource->hp, 197);
}

TEST_F(BuffBeHurtTest, EffectsAtAMissingBindPointAreSkippedNotFatal) {
    const BuffObjRef block = Give(left, "招架");
    const Params missing = MakeParams({std::string(), std::string("NoSuchPoint"), std::string("Effect/bare")});
    EXPECT_EQ(Buff::CreateSightEffect(block, left, 0.0f, missing), nullptr);
    EXPECT_NO_THROW(Buff::PlaySightEffect(block, left, 0.0f, missing));

    // The first entry is a tag the fighter must have, then come the bind point, the effect and the
    // key it is stored under. The fighter passed in is tested, not the buff's carrier: left has
    // the tag and player does not, though both calls use left's buff.
    const Params body = MakeParams({std::string("肢体"), std::string("Body"), std::string("Effect/hit"), std::string("mark")});
    Buff::PlaySightEffect(block, left, 0.0f, body);
    EXPECT_EQ(left->bindPoints->GetBindPointByKey("Body")->bindObjects.count("mark"), 1u);
    Buff::PlaySightEffect(block, player, 0.0f, body);
    EXPECT_EQ(player->bindPoints->GetBindPointByKey("Body")->bindObjects.count("mark"), 0u) << "the body lacks the tag";
}
