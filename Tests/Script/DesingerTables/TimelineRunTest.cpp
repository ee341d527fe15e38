/*
 * Plays a copy of each timeline row through the battle's runner with no caster, and checks that
 * its nodes fire once each without logging an error. StartEveryRow wraps each node's event so that
 * it raises a counter before the real event runs, and the test then steps the runner until no
 * timeline is left.
 */
#include <gtest/gtest.h>
#include "Engine/Core/Any.h"
#include <memory>
#include <string>
#include <vector>
#include "Script/Battle/Managers/TimelineManager.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesingerTables/Timeline.h"
#include "Engine/Core/Log.h"
#include "Tests/Script/Battle/BattleFixture.h"

using namespace Battle;

namespace {
// Every row of the table run without a caster; each node counts its firings, then runs its own event.
class TimelineRunTest : public BattleTest::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }

    struct Counted {
        std::string row;
        float time;
        int fired = 0;
    };

    void StartEveryRow(std::vector<Counted>& counts) {
        for (const auto& [id, model] : DesingerTables::Timeline::data)
            for (const TimelineNode& node : *model.nodes) counts.push_back({id, node.timeElapsed});
        // The second pass walks the table in the same order as the first, so a running index pairs
        // each node with its counter.
        std::size_t index = 0;
        for (const auto& [id, model] : DesingerTables::Timeline::data) {
            std::vector<TimelineNode> nodes;
            for (const TimelineNode& node : *model.nodes) {
                Counted* count = &counts[index++];
                TimelineEvent event = node.doEvent;
                nodes.emplace_back(node.timeElapsed,
                                   TimelineEvent([count, event](const TimelineObjRef& run, const Params& args) {
                                       ++count->fired;
                                       event(run, args);
                                   }),
                                   node.eveParams());
            }
            const TimelineModel copy(id, std::move(nodes), model.duration, model.chargeGoBack);
            ASSERT_TRUE(runner().AddTimeline(std::make_shared<TimelineObj>(copy, nullptr, Engine::Any())));
        }
    }
};
} // namespace

TEST_F(TimelineRunTest, EveryNodeOfEveryRowFiresExactlyOnceAtEitherStepLength) {
    for (const float step : {0.02f, 1.0f / 60.0f}) {
        // Drops runs left by an earlier pass that hit the step cap: their events point into
        // counters that no longer exist.
        runner().timelines.clear();
        std::size_t total = 0;
        for (const auto& [id, model] : DesingerTables::Timeline::data) total += model.nodes->size();
        ASSERT_GT(total, 0u);
        // The counters stay where the events point at them.
        std::vector<Counted> counts;
        counts.reserve(total);
        StartEveryRow(counts);
        Engine::LogCapture log;
        int steps = 0;
        // The cap is 20 s of play at 0.02 and about 16.7 s at 1/60, so a timeline that does not
        // end fails below instead of hanging.
        while (!runner().timelines.empty() && steps < 1000) {
            runner().FixedUpdate(step);
            ++steps;
        }
        EXPECT_TRUE(runner().timelines.empty()) << "step " << step;
        for (const Counted& count : counts)
            EXPECT_EQ(count.fired, 1) << count.row << " node at " << count.time << " s, step " << step;
        EXPECT_EQ(log.Errors(), 0) << "events without a caster do nothing, step " << step;
    }
}

// Null has no nodes and a duration of 0, so one step already passes its end.
TEST_F(TimelineRunTest, NullEndsInItsFirstStep) {
    runner().AddTimeline(
        std::make_shared<TimelineObj>(DesingerTables::Timeline::data["Null"], nullptr, Engine::Any()));
    runner().FixedUpdate(0.02f);
    EXPECT_TRUE(runner().timelines.empty());
}
