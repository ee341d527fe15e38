/*
 * Shows that a skill model built from a key takes its timeline from the installed design rows, and
 * that an unknown key throws.
 */
#include <gtest/gtest.h>
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/Skill/SkillModel.h"

using namespace Battle;

TEST(SkillModelTest, CopiesTheTimelineRowOfItsKeyAndFailsWithoutOne) {
    const TimelineModel row("劈砍", {TimelineNode(0.2f, TimelineEvent([](const TimelineObjRef&, const Params&) {}), nullptr)},
                            1.5f, TimelineGoTo::Null);
    const DesignRows::Source previous = DesignRows::Current();
    DesignRows::Source fixture;
    // The lookup refers to the local row, so the previous source has to be put back before this
    // test ends and the row is gone.
    fixture.timeline = [&row](const std::string& key) { return key == row.id ? &row : nullptr; };
    DesignRows::Install(fixture);

    const SkillModel skill("劈砍", "劈砍");
    EXPECT_EQ(skill.effect.id, "劈砍");
    EXPECT_FLOAT_EQ(skill.effect.duration, 1.5f);
    EXPECT_EQ(skill.effect.nodes, row.nodes) << "a copy of the row shares its node array";
    EXPECT_EQ(skill.effect.chargeGoBack.atDuration, TimelineGoTo::Null.atDuration);
    EXPECT_THROW(SkillModel("无", "无"), std::out_of_range);
    DesignRows::Install(previous);
}
