/*
 * Checks timeline events that depend on the skill behind the timeline as well as on their own
 * parameters. SetUp teaches left a skill at level 2 and wraps it as the source of a timeline built
 * from the real table row; the tests then call one event at a time on that timeline. The fixture's
 * skill and the timeline's source are the same object, so a change made through one is seen
 * through the other.
 */
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesignerScripts/Timeline.h"

using namespace BattleTest;
using DesignerScripts::Timeline;

class TimelineEventsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        // The skill has to be learned before the timeline is made, because the timeline takes it
        // as its source.
        slash = Learn(left, "劈砍", 2);
        timeline = std::make_shared<TimelineObj>(timelineRows.at("劈砍"), Obj(left), Engine::Any(slash));
    }
    SkillObjRef slash;
    TimelineObjRef timeline;
};

TEST_F(TimelineEventsTest, ControlStateIsWrittenAsFarAsTheArgumentsReachAndStopsAtAWrongKind) {
    Timeline::SetCasterControlState(timeline, MakeParams({false}));
    // Arguments fill canMove, canRotate and canUseSkill in that order. One false changes the first
    // only, and the other two keep their true.
    EXPECT_EQ(left->timelineControlState, ChaControlState(false, true, true));
    left->timelineControlState = ChaControlState::origin;
    // The 5 is an int where a bool is needed. The first argument has been written by then and is
    // not rolled back, so canMove stays false while canRotate keeps its value.
    EXPECT_THROW(Timeline::SetCasterControlState(timeline, MakeParams({false, 5})), ParamError);
    EXPECT_FALSE(left->timelineControlState.canMove) << "what was written before the fault stays";
    EXPECT_TRUE(left->timelineControlState.canRotate);
}

TEST_F(TimelineEventsTest, AddBuffTakesItsNumbersFromTheSourceSkillAndNeverWritesTheRowsRequest) {
    const AddBuffInfo request(PlainBuff("层", 30), nullptr, nullptr, 1, 1.0f);
    // The map replaces fields of the request by position in the skill's numbers: addStack takes
    // number 0, which is 15 at level 2, and duration takes number 1, which is 3. The request's own
    // 1 and 1.0 are overruled.
    const Params args = MakeParams({request, ParamMap{{"addStack", 0}, {"duration", 1}}});
    Timeline::AddBuffToCaster(timeline, args);
    const BuffObjRef buff = left->GetBuffById("层").front();
    EXPECT_EQ(buff->stack, 15) << "the first placeholder at level 2";
    EXPECT_FLOAT_EQ(buff->duration, 3.0f);
    EXPECT_EQ(buff->caster, Obj(left));
    // The event has to fill in the caster on a copy. Parameters belong to the row, so a caster or
    // a stack of 15 written there would leak into the next use.
    EXPECT_FALSE(ParamAt<AddBuffInfo>(args, 0).caster) << "the row's request stays as designed";
    EXPECT_EQ(ParamAt<AddBuffInfo>(args, 0).addStack, 1);

    EXPECT_THROW(Timeline::AddBuffToCaster(timeline, MakeParams({1.0f})), ParamError);
    left->dead = true;
    Timeline::AddBuffToCaster(timeline, MakeParams({AddBuffInfo(PlainBuff("死", 1), nullptr, nullptr, 1, 1.0f)}));
    EXPECT_FALSE(left->HasBuff("死")) << "dead targets are skipped";
}

TEST_F(TimelineEventsTest, MaximumStackRaisesAddUpForTheNamedBuff) {
    BuffModel raiser = PlainBuff("妖刀村正", 1);
    raiser.onOccurParams = MakeParams({std::string("层"), 2});
    BuffModel more = PlainBuff("神力上限+", 1);
    more.onOccurParams = MakeParams({std::string("层"), 3});
    // Both raisers must be on the fighter before the request arrives. The limit is then 1 of its
    // own plus 2 plus 3 = 6, and the 9 requested stacks are cut to 6.
    left->AddBuff(AddBuffInfo(raiser, Obj(left), Obj(left), 1, 1.0f, true, true));
    left->AddBuff(AddBuffInfo(more, Obj(left), Obj(left), 1, 1.0f, true, true));
    Timeline::AddBuffToCaster(timeline, MakeParams({AddBuffInfo(PlainBuff("层", 1), nullptr, nullptr, 9, 1.0f)}));
    EXPECT_EQ(BuffStack(left, "层"), 6);
}

TEST_F(TimelineEventsTest, SkillNameWithoutArgumentsShowsOnlyForInstantSkills) {
    const std::size_t before = pops().labels.size();
    Timeline::PopupSkillNameOnCharacter(timeline, EmptyParams());
    EXPECT_EQ(pops().labels.size(), before) << "a skill with a cast time shows nothing";
    // Reaches the event through the timeline's source, so the same call now sees a skill without
    // cast time.
    slash->time = 0.0f;
    Timeline::PopupSkillNameOnCharacter(timeline, EmptyParams());
    ASSERT_EQ(pops().labels.size(), before + 1);
    EXPECT_EQ(pops().labels.back().animation, "Up");
}

TEST_F(TimelineEventsTest, CastSkillOffersTheFollowUpToThePlayerSide) {
    AddTipLayer();
    BuffModel chain = PlainBuff("技能追加技能", 1);
    // The first name is the skill that triggers the offer, the second the one offered.
    chain.onCastParams = MakeParams({std::string("劈砍"), std::string("追击")});
    left->AddBuff(AddBuffInfo(chain, Obj(left), Obj(left), 1, 1.0f, true, true));
    Timeline::CastSkill(timeline, MakeParams({std::string("劈砍")}));
    EXPECT_TRUE(QTEPanel::Offers().empty()) << "the effect starts 1 ms later";
    // The cast only schedules its effect, so the offer needs one step to appear. The size is
    // asserted first because front() on an empty list is undefined.
    Step();
    ASSERT_EQ(QTEPanel::Offers().size(), 1u);
    EXPECT_EQ(QTEPanel::Offers().front().skill, "追击");
    EXPECT_EQ(QTEPanel::Offers().front().level, 1) << "an unlearned follow-up counts as level 1";
}
