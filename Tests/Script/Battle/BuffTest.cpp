/*
 * Pins down how a fighter carries buffs: stacking, duration, ticks, separate casters, permissions,
 * properties and order. The tests send requests to the left hand, run fixed steps of 0.02 s and
 * then read the carried list, the recomputed properties or the counters filled by hooks. Adding a
 * buff takes effect at once, while ticking, ageing and removal happen in the steps, so the number
 * of steps between two checks is part of what is tested.
 */
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;

namespace {

// Counts the hook calls of one or more buffs; two buffs that share a record are added together.
struct OccurRecord {
    std::vector<int> stacks;
    int removed = 0;
    int ticks = 0;
};

// The hooks hold the record by reference, so it must outlive every step in which the buff is
// carried.
BuffModel Hooked(const std::string& id, int maxStack, OccurRecord& record, float tickTime = 0.0f) {
    BuffModel model = PlainBuff(id, maxStack, 0, tickTime);
    model.onOccur = [&record](const BuffObjRef&, int modify) { record.stacks.push_back(modify); };
    model.onRemoved = [&record](const BuffObjRef&) { ++record.removed; };
    model.onTick = [&record](const BuffObjRef&) { ++record.ticks; };
    return model;
}

} // namespace

class BuffTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }
    // The target is always the left hand. With setTo the duration replaces the remaining one,
    // otherwise it is added to it. A null caster is sent as an empty reference.
    AddBuffInfo Request(const BuffModel& model, ChaState* caster, int stack, float duration, bool setTo = true,
                        bool permanent = false) {
        return AddBuffInfo(model, Obj(caster), Obj(left), stack, duration, setTo, permanent);
    }
};

TEST_F(BuffTest, StackChangesClampToTheMaximumAndTheHookHearsWhatWasApplied) {
    OccurRecord record;
    const BuffModel single = Hooked("单层", 1, record);
    left->AddBuff(Request(single, player, 3, 5.0f));
    EXPECT_EQ(BuffStack(left, "单层"), 1);

    const BuffModel triple = Hooked("三层", 3, record);
    left->AddBuff(Request(triple, player, 2, 5.0f));
    // 2 carried plus 5 asked for is cut to the maximum of 3, so the hook hears 1. With the single
    // buff's 1 and the first 2 here, the record reads 1, 2, 1.
    left->AddBuff(Request(triple, player, 5, 5.0f));
    EXPECT_EQ(BuffStack(left, "三层"), 3);
    EXPECT_EQ(record.stacks, (std::vector<int>{1, 2, 1}));

    // 3 minus 5 stops at 0 and does not go negative.
    left->AddBuff(Request(triple, player, -5, 5.0f));
    EXPECT_EQ(BuffStack(left, "三层"), 0);
    EXPECT_EQ(record.stacks.size(), 3u) << "a buff emptied to 0 runs no occur hook";
    EXPECT_TRUE(left->HasBuff("三层")) << "the emptied buff still counts until the next step";
    Step();
    EXPECT_FALSE(left->HasBuff("三层"));
    EXPECT_EQ(record.removed, 1);

    left->AddBuff(Request(triple, player, 0, 5.0f));
    left->AddBuff(Request(triple, player, -1, 5.0f));
    EXPECT_FALSE(left->HasBuff("三层")) << "a non-positive change adds nothing new";
}

TEST_F(BuffTest, RestackingSetsOrAddsDurationAndReplacesParameters) {
    const BuffModel model = PlainBuff("计时", 5);
    AddBuffInfo first = Request(model, player, 1, 1.5f);
    first.buffParam = std::make_shared<ParamMap>(ParamMap{{"old", 1}});
    left->AddBuff(first);
    BuffObjRef carried = left->GetBuffById("计时").front();
    // Written straight into the carried map to show that a later request replaces the whole map:
    // neither this key nor "old" may survive.
    carried->buffParam["script"] = 9;

    // setTo is false here, so 2.0 s is added to the 1.5 s left, giving 3.5 s. No step runs in
    // between, so nothing has been aged away.
    AddBuffInfo added = Request(model, player, 1, 2.0f, false);
    added.buffParam = std::make_shared<ParamMap>(ParamMap{{"new", 2}});
    left->AddBuff(added);
    EXPECT_FLOAT_EQ(carried->duration, 3.5f);
    EXPECT_EQ(carried->buffParam.size(), 1u);
    EXPECT_EQ(carried->buffParam.count("new"), 1u);

    left->AddBuff(Request(model, player, 1, 0.5f, true, true));
    EXPECT_FLOAT_EQ(carried->duration, 0.5f);
    EXPECT_TRUE(carried->permanent);
    EXPECT_TRUE(carried->buffParam.empty()) << "no request map leaves an empty map";
}

TEST_F(BuffTest, CastersKeepSeparateBuffsAndAnAbsentCasterChangesTheFirst) {
    const BuffModel model = PlainBuff("标记", 5);
    left->AddBuff(Request(model, player, 1, 5.0f));
    left->AddBuff(Request(model, right, 2, 5.0f));
    ASSERT_EQ(left->GetBuffById("标记").size(), 2u);
    const std::vector<ObjectRef> byRight{Obj(right)};
    // The caster filter picks the second buff, although both share one id.
    EXPECT_EQ(left->GetBuffById("标记", &byRight).front()->stack, 2);

    // Goes to the player's buff, 1 + 1 = 2, and leaves the right hand's buff at its own 2. Both
    // therefore show the same number for different reasons.
    left->AddBuff(Request(model, nullptr, 1, 5.0f));
    const auto all = left->GetBuffById("标记");
    EXPECT_EQ(all[0]->stack, 2) << "the first carried buff, from the player, took the stack";
    EXPECT_EQ(all[1]->stack, 2);
    EXPECT_EQ(all[0]->caster, Obj(player)) << "the caster stays";
}

TEST_F(BuffTest, TicksFireWithinOneStepOfTheTickTime) {
    OccurRecord record;
    left->AddBuff(Request(Hooked("流血", 1, record, 0.1f), player, 1, 10.0f));
    // Three steps make 0.06 s, still short of the 0.08 s at which the first tick is due. The
    // second tick follows four steps after the first.
    Step(3);
    EXPECT_EQ(record.ticks, 0);
    Step();
    EXPECT_EQ(record.ticks, 1) << "0.08 s reaches 0.1 - 0.02";
    Step(4);
    EXPECT_EQ(record.ticks, 2);

    OccurRecord fast;
    // One step of 0.02 s already reaches 0.04 - 0.02, so no step passes without a tick.
    left->AddBuff(Request(Hooked("快", 1, fast, 0.04f), player, 1, 10.0f));
    Step(3);
    EXPECT_EQ(fast.ticks, 3) << "a tick time of two steps ticks every step";
}

TEST_F(BuffTest, DurationsRunOutInWholeStepsAndPermanentOnesOnlyLeaveWhenEmpty) {
    OccurRecord timed, forever;
    left->AddBuff(Request(Hooked("短", 1, timed), player, 1, 0.1f));
    left->AddBuff(Request(Hooked("恒", 1, forever), player, 1, 0.0f, true, true));
    Step();
    EXPECT_EQ(forever.removed, 1) << "a permanent buff added with duration 0 leaves at the next step";
    // Four steps have now run, 0.08 s of the 0.1 s, so the timed buff must still be there; the
    // fifth step uses up the rest.
    Step(3);
    EXPECT_TRUE(left->HasBuff("短"));
    Step();
    EXPECT_FALSE(left->HasBuff("短"));
    EXPECT_EQ(timed.removed, 1);
}

TEST_F(BuffTest, BuffPermissionsAndPropertiesAreRecomputedFromTheCarriedList) {
    left->AddBuff(Request(buffRows.at("眩晕"), player, 1, 0.04f));
    EXPECT_EQ(left->controlState(), ChaControlState::stun);
    Step(2);
    EXPECT_EQ(left->controlState(), ChaControlState::origin);

    BuffModel strong = PlainBuff("强化", 3);
    // Entry 0 is added per stack and entry 1 is a multiplier per stack, applied after the base,
    // the equipment and entry 0 are summed.
    strong.propMod[0].hp = 10;
    strong.propMod[1].hp = 1;
    left->equipmentProp = ChaProperty(0, 5);
    left->equipmentProp.bodyRadius = 3.0f;
    left->baseProp.bodyRadius = 0.4f;
    left->AddBuff(Request(strong, player, 2, 5.0f));
    // (30 base + 5 equipment + 2 x 10) x (1 + 2 x 1)
    EXPECT_EQ(left->property().hp, 165);
    EXPECT_FLOAT_EQ(left->property().bodyRadius, 0.4f) << "radii always come from the base";
    EXPECT_FLOAT_EQ(left->unitMove->bodyRadius, 0.4f);
    const ChaProperty once = left->property();
    // A second recheck must start again from the base; building on the last result would apply the
    // buff twice.
    left->AttrRecheck();
    EXPECT_EQ(left->property(), once);
}

// A recheck asked again with nothing changed gives the same answer; anything changed in between,
// even written straight into the list, the base or the results, is worked out again.
TEST_F(BuffTest, ARecheckSeesChangesMadeBehindItsBack) {
    BuffModel strong = PlainBuff("强化", 9);
    strong.propMod[0].hp = 10;
    left->AddBuff(Request(strong, player, 2, 5.0f));
    ASSERT_EQ(left->property().hp, 50);  // 30 base + 2 x 10

    // Bypasses AddBuff, so nothing announces the change and the recheck has to notice it: 30 + 4 x
    // 10 = 70.
    left->buffs.front()->stack = 4;
    left->AttrRecheck();
    EXPECT_EQ(left->property().hp, 70) << "a stack changed in place";
    // The four stacks now give 5 each, 30 + 20 = 50. Raising the base to 40 afterwards gives 60.
    left->buffs.front()->model.propMod[0].hp = 5;
    left->AttrRecheck();
    EXPECT_EQ(left->property().hp, 50) << "the carried model changed";
    left->baseProp.hp = 40;
    left->AttrRecheck();
    EXPECT_EQ(left->property().hp, 60) << "the base changed";
    // Overwrites an output and not an input; the recheck must restore the sum of 4 x 5 = 20 even
    // though no input differs.
    left->buffProp[0].hp = 999;
    left->AttrRecheck();
    EXPECT_EQ(left->buffProp[0].hp, 20) << "a result overwritten is put right";
    left->buffs.front()->model.stateMod = ChaControlState::stun;
    left->AttrRecheck();
    EXPECT_EQ(left->controlState(), ChaControlState::stun);
}

TEST_F(BuffTest, PrioritySortIsStableForEqualPriorities) {
    // The three share priority 4 and must keep the order they were added in. The one with -1 is
    // added last and still comes first, since lower values sort ahead.
    for (const char* id : {"甲", "乙", "丙"}) left->AddBuff(Request(PlainBuff(id, 1, 4), player, 1, 5.0f));
    left->AddBuff(Request(PlainBuff("先", 1, -1), player, 1, 5.0f));
    std::vector<std::string> order;
    for (const auto& buff : left->buffs) order.push_back(buff->model.id);
    EXPECT_EQ(order, (std::vector<std::string>{"先", "甲", "乙", "丙"}));
}

TEST_F(BuffTest, DeadFightersOnlyShedExpiredBuffs) {
    OccurRecord record;
    left->AddBuff(Request(Hooked("长", 1, record), player, 1, 1.0f));
    // Shares the record with the long buff. The single removal must be this one, because the last
    // check still finds the long buff.
    left->AddBuff(Request(Hooked("空", 1, record), player, 1, 0.0f, true, true));
    left->dead = true;
    Step(3);
    EXPECT_EQ(record.removed, 1);
    EXPECT_FLOAT_EQ(left->GetBuffById("长").front()->duration, 1.0f) << "no clock runs while dead";
}
