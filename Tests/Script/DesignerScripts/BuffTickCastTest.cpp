/*
 * Calls buff hooks on fighters that carry the buffs, or runs a whole cast over some steps, and
 * then reads what came out: the damage queue, the event log, and the stacks and tick times of the
 * buffs themselves. The rows come from tables that the fixture fills and SetUp extends, so a row
 * has to be in place before the buff or cast that looks it up. Hooks called by hand leave their
 * damage in the shared queue, which is why the tests that repeat a hook clear it before each call.
 */
#include "Tests/Script/DesignerScripts/BuffHooksFixture.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Engine/Core/Log.h"

using namespace BattleTest;

class BuffTickCastTest : public BuffHooksFixture {
protected:
    void SetUp() override {
        BuffHooksFixture::SetUp();
        buffRows["Buff030"] = PlainBuff("Buff030", 1);
        timelineRows["Null"] = TimelineModel("Null", {}, 0.0f, TimelineGoTo::Null);
        slash = Learn(left, "劈砍");
    }
    // A designed row with other tags or parameters, keeping its bound hooks.
    static BuffModel Variant(const std::string& id, std::vector<std::string> tags, Params castParams = nullptr) {
        // Row's result is copied before it is edited, so the table keeps the designed values. A
        // null castParams keeps the row's own array; a caller that wants no parameters has to pass
        // EmptyParams().
        BuffModel model = Row(id);
        model.tags = MakeTags(std::move(tags));
        if (castParams) model.onCastParams = castParams;
        return model;
    }
    BuffObjRef Carry(ChaState* cs, const BuffModel& model, int stack = 1) {
        // The carrier is also the caster. Taking front() relies on the add having worked and on no
        // earlier buff with the same id being carried.
        cs->AddBuff(AddBuffInfo(model, Obj(cs), Obj(cs), stack, 5.0f, true, true));
        return cs->GetBuffById(model.id).front();
    }
    int Count(const std::string& label) const { return int(std::count(EventLog().begin(), EventLog().end(), label)); }
    SkillObjRef slash;
};

TEST_F(BuffTickCastTest, BleedingHurtsPerStackAndRunsOutAfterAsManyTicks) {
    const BuffObjRef bleed = Give(claw, "流血", 4, left);
    // Each tick deals the stack count held before it and then takes one stack off: 4 stacks deal
    // 4, 3, 2 and 1, 10 in total.
    for (int expected : {4, 3, 2, 1}) {
        ClearQueue();
        bleed->model.onTick(bleed);
        const auto queued = QueuedFor(claw);
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued.front()->damage, Damage(expected));
        EXPECT_EQ(queued.front()->attacker, Obj(left));
        EXPECT_TRUE(queued.front()->HasTag(DamageInfoTag::periodDamage));
        EXPECT_EQ(bleed->stack, expected - 1);
    }
}

TEST_F(BuffTickCastTest, DoubleRunsTheCastTwiceWithoutTouchingTheSkill) {
    Carry(left, Variant("技能无效", {"double"}));
    ASSERT_TRUE(left->Cast技能效果(slash));
    // The node list sits behind a pointer that the skill keeps, so a doubling written into it
    // would lengthen later casts too.
    EXPECT_EQ(slash->model.effect.nodes->size(), 2u) << "the skill's own timeline is unchanged";
    Step(25);
    EXPECT_EQ(Count("劈砍@0"), 2);
    EXPECT_EQ(Count("劈砍@0.1"), 2);
}

TEST_F(BuffTickCastTest, AVoidedCastRunsTheEmptyTimeline) {
    Give(left, "技能无效");
    ASSERT_TRUE(left->Cast技能效果(slash));
    Step(15);
    // The cast still reports success, so the absence of its first event is what shows that the
    // skill's own timeline did not run.
    EXPECT_EQ(Count("劈砍@0"), 0);
}

TEST_F(BuffTickCastTest, TheCardRecordHealsOnEveryMultipleOfItsPeriod) {
    struct Case {
        Params period;
        int heals;
    };
    // With a period of 3, seven casts heal at the third and the sixth. A missing period and a
    // period of 0 both mean no heal, while all seven casts are still recorded.
    for (const Case& c : {Case{MakeParams({3}), 2}, Case{nullptr, 0}, Case{MakeParams({0}), 0}}) {
        // Without this, Carry would find the record of the previous case, with its old count and
        // period.
        left->buffs.clear();
        const BuffObjRef record = Carry(left, Variant("RecordCard", {"RecordCard"}, c.period ? c.period : EmptyParams()));
        int heals = 0;
        for (int cast = 0; cast < 7; ++cast) {
            ClearQueue();
            const auto timeline = std::make_shared<TimelineObj>(slash->model.effect, Obj(left), Engine::Any(slash));
            EXPECT_EQ(record->model.onCast(record, slash, timeline), timeline);
            // The comparison adds 1 or 0, so just heals of exactly 30 count; healing is damage
            // with a negative sign.
            for (const auto& info : QueuedFor(left)) heals += info->damage == Damage(-30);
        }
        EXPECT_EQ(heals, c.heals);
        EXPECT_EQ(record->buffParam.at("UsedCard").Get<std::vector<std::string>>().size(), 7u);
    }
}

TEST_F(BuffTickCastTest, MergingNeedsTheNamedSkillRow) {
    const BuffObjRef merge = Give(left, "不朽");
    const auto timeline = std::make_shared<TimelineObj>(slash->model.effect, Obj(left), Engine::Any(slash));
    {
        Engine::LogCapture log;
        // Without the row the hook logs a warning and hands back the timeline it was given, so the
        // cast goes on unmerged.
        EXPECT_EQ(merge->model.onCast(merge, slash, timeline), timeline);
        EXPECT_TRUE(log.Contains("清心", Engine::LogLevel::Warning));
    }
    // The row is added after the buff was attached and still takes effect, so the lookup happens
    // at each cast.
    skillRows["清心"] = SkillModel("清心", timelineRows.at("追击"));
    const TimelineObjRef merged = merge->model.onCast(merge, slash, timeline);
    ASSERT_NE(merged, timeline);
    ASSERT_EQ(merged->model.nodes->size(), 3u);
    EXPECT_FLOAT_EQ(merged->model.nodes->back().timeElapsed, 0.2f);
    EXPECT_EQ(merged->SourceSkill(), slash);
}

TEST_F(BuffTickCastTest, ThePowerTonicSpeedsTheFirstPowerBuffAndRestoresOneSecond) {
    const BuffObjRef tonic = Give(right, "Buff015");
    // Calling the hook by hand does not take the tonic off the fighter, so one buff is still
    // expected.
    tonic->model.onRemoved(tonic);
    EXPECT_TRUE(right->buffs.size() == 1u) << "without a power buff nothing changes";

    const BuffObjRef power = Give(player, "AddPower3");
    // The power buff has to be there first: the tonic changes the tick time at the moment it is
    // attached.
    Give(player, "Buff015");
    EXPECT_FLOAT_EQ(power->model.tickTime, 0.5882353f);
    const BuffObjRef carried = player->GetBuffById("Buff015").front();
    carried->model.onRemoved(carried);
    EXPECT_FLOAT_EQ(power->model.tickTime, 1.0f);
}

TEST_F(BuffTickCastTest, KillHooksHealAndOfferTheFollowUp) {
    AddTipLayer();
    const BuffObjRef heal = Give(left, "击败回血");
    const BuffObjRef finisher = Give(left, "血量额外伤害", 1, left,
                                     {{"Skill", std::string("追击")}, {"Skilling", std::string("劈砍")}, {"SkillLevel", 3}});
    DamageInfoRef hit = Strike(left, claw, 50);
    heal->model.onKill(heal, hit, claw);
    finisher->model.onKill(finisher, hit, claw);
    const auto healed = QueuedFor(left);
    ASSERT_EQ(healed.size(), 1u);
    EXPECT_EQ(healed.front()->damage, Damage(-5));
    ASSERT_EQ(QTEPanel::Offers().size(), 1u);
    EXPECT_EQ(QTEPanel::Offers().front().skilling, "劈砍");
    EXPECT_EQ(QTEPanel::Offers().front().level, 3);
}

TEST_F(BuffTickCastTest, DeathEmptiesDeadRemoveBuffsAndTakesOneStackFromOthers) {
    const BuffObjRef bleed = Give(claw, "流血", 5, left);
    const BuffObjRef power = Give(claw, "AddPower");
    Give(claw, "护盾", 4);
    DamageInfoRef hit = Strike(left, claw, 50);
    // The loop walks a copy of the list because a hook may change the fighter's buffs. Hooks can
    // be unbound, so each is tested before the call.
    for (const BuffObjRef& buff : std::vector<BuffObjRef>(claw->buffs))
        if (buff->model.onBeKilled) buff->model.onBeKilled(buff, hit, left);
    // 流血 loses its 5 stacks at once; AddPower loses one, which was all it had.
    EXPECT_EQ(bleed->stack, 0);
    EXPECT_EQ(power->stack, 0);
    EXPECT_EQ(BuffStack(claw, "护盾"), 4) << "no death hook, no change";
}
