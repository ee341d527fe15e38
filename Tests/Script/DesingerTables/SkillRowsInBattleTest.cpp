#include <gtest/gtest.h>
#include "Engine/Core/Any.h"
#include <memory>
#include <string>
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesingerTables/Install.h"
#include "Script/DesingerTables/Skill.h"
#include "Engine/Core/Log.h"
#include "Tests/Script/Battle/BattleFixture.h"

using namespace Battle;

namespace {
// Every skill row cast on a small board with its real events: the rows' arguments must be of the
// kinds the events read, whichever side casts.
class SkillRowsInBattleTest : public BattleTest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        DesingerTables::Install();
        BuildBoard();
        for (const auto& [id, skill] : DesingerTables::Skill::data)
            AddSkillConfig(id, {1}, {0.0f}, {0, 0}, {0, 0}).SetDesc("{3/4/5/6}{2/3/4/5}{30/30/30/30}");
    }

    // Runs the skill's effect timeline to its end; false when it did not end in time.
    bool Cast(ChaState* caster, const std::string& id) {
        caster->LearnSkill(DesingerTables::Skill::data[id], 1);
        auto run = std::make_shared<TimelineObj>(DesingerTables::Skill::data[id].effect, caster->Self(),
                                                 Engine::Any(caster->GetSkillById(id)));
        if (!runner().AddTimeline(run)) return false;
        for (int step = 0; step < 200; ++step) {
            if (!runner().GetCasterTimeline(caster->Self(), id)) return true;
            Step();
        }
        return false;
    }
};
} // namespace

TEST_F(SkillRowsInBattleTest, EverySkillRowRunsWithoutAContentFault) {
    for (ChaState* caster : {left, claw}) {
        for (const auto& [id, skill] : DesingerTables::Skill::data) {
            Engine::LogCapture log;
            EXPECT_TRUE(Cast(caster, id)) << id;
            for (const auto& entry : log.Entries())
                EXPECT_NE(entry.level, Engine::LogLevel::Error) << id << " cast by " << caster->GetGameObject().Name()
                                                                << ": " << entry.message;
            EXPECT_TRUE(caster->timelineControlState.canUseSkill) << id << " gives skills back at its end";
            caster->timelineControlState = ChaControlState::origin;
            caster->EnableMove();
        }
    }
}
