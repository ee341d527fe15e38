/*
 * Drives the tween manager by hand with chosen time steps and checks the values it writes. A tween
 * reads its start through a getter, writes through a setter and belongs to an optional target
 * object, by which it can be paused, completed or killed. Live tweens sit in static state shared
 * between tests, so it is reset around them. Nothing advances without TweenManager::Update, which
 * makes the expected values plain arithmetic on the elapsed time. The tests also cover the order
 * of callbacks, nested sequences and failing setters.
 */
#include "Engine/Tween/TweenManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Stands in for an engine object that owns a tween. Destroy only marks it, so its value can still
// be read afterwards.
class Target : public Object {
public:
    void Destroy() { MarkDestroyed(); }
    float value = 0.0f;
    glm::vec3 position{0.0f};
};

class TweenTest : public ::testing::Test {
protected:
    // The lambdas of a tween refer to locals of the test that made it. One left over would write
    // to dead objects at the next test's first update.
    void SetUp() override { TweenManager::Reset(); }
    void TearDown() override { TweenManager::Reset(); }

    // The pointer ties the tween to the object for lookup and lifetime, while the lambdas hold a
    // reference to the same object, so it has to exist for as long as updates run.
    Tween FloatTo(Target& target, float end, float duration) {
        return TweenManager::To<float>(
            &target, [&target] { return target.value; }, [&target](float v) { target.value = v; }, end, duration);
    }
    // The time given is the total, split evenly: Advance(2.0f, 4) makes four updates of 0.5 s.
    static void Advance(float seconds, int frames) {
        for (int i = 0; i < frames; ++i) TweenManager::Update(seconds / float(frames));
    }
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
    struct Row {
        Ease ease;
        float quarter, half, threeQuarters;
    };
    // InQuad is t squared, so 0.25 gives 0.0625. OutQuad is 1 - (1 - t) squared, so 0.25 gives
    // 0.4375. InExpo is 2^(10(t - 1)), so 0.5 gives 2^-5 = 0.03125. InOutBack leaves the range 0
    // to 1 on purpose, by the same amount at both ends.
    const Row rows[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
        {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
        {Ease::InOutBack, -0.0996818f, 0.5f, 1.0996818f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.ease));
        // The ends are compared exactly. The bare InExpo formula gives 2^-10, about 0.001, at 0,
        // so a tween using it would begin with a small jump.
        EXPECT_EQ(Evaluate(row.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(row.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(row.ease, 0.25f), row.quarter, 1e-5f);
        EXPECT_NEAR(Evaluate(row.ease, 0.5f), row.half, 1e-5f);
        EXPECT_NEAR(Evaluate(row.ease, 0.75f), row.threeQuarters, 1e-5f);
    }
}

TEST_F(TweenTest, AValueTweenStartsAfterItsDelayFromTheValueAtThatMoment) {
    Target target;
    bool completed = false;
    FloatTo(target, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { completed = true; });
    // Half of the delay has passed, so nothing may be written yet.
    Advance(0.25f, 1);
    EXPECT_EQ(target.value, 0.0f);
    target.value = 2.0f;  // moved during the delay
    Advance(0.75f, 1);    // 0.5 s into the tween
    // The start is 2, so half way is 2 + (10 - 2) * 0.5 = 6. A start taken when the tween was made
    // would give 5.
    EXPECT_FLOAT_EQ(target.value, 6.0f);
    EXPECT_FALSE(completed);
    Advance(0.5f, 1);
    // An exact comparison: the last write has to be the end value itself, free of rounding.
    EXPECT_EQ(target.value, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsQuadOut) {
    Target target;
    FloatTo(target, 1.0f, 1.0f);
    Advance(0.5f, 1);
    // With no ease set, half time gives 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(target.value, 0.75f);
}

TEST_F(TweenTest, ZeroDurationWritesTheEndAtOnceAndCompletesInTheNextUpdate) {
    Target target;
    int completions = 0;
    FloatTo(target, 1.0f, 0.0f).OnComplete([&] { ++completions; });
    // The value is there as soon as the tween is made, but the callback has to wait: OnComplete is
    // attached after To has returned, so completing on creation would miss it.
    EXPECT_EQ(target.value, 1.0f);
    EXPECT_EQ(completions, 0);
    TweenManager::Update(0.016f);
    EXPECT_EQ(completions, 1);
}

enum class Finish { Kill, KillCompleting, Complete, CompleteSilently };

TEST_F(TweenTest, KillAndCompleteByHandleTargetOrId) {
    // The rows are crossed with three ways to address the tween, giving twelve runs that must
    // agree on the final value and the callback.
    struct Row {
        const char* name;
        Finish how;
        float expectedValue;
        bool expectCallback;
    };
    const Row rows[] = {
        {"kill stops where it is", Finish::Kill, 5.0f, false},
        {"kill completing jumps to the end", Finish::KillCompleting, 10.0f, true},
        {"complete fires the callback", Finish::Complete, 10.0f, true},
        {"complete without callbacks", Finish::CompleteSilently, 10.0f, false},
    };
    enum class By { Handle, Target, Id };
    for (const Row& row : rows) {
        for (By by : {By::Handle, By::Target, By::Id}) {
            SCOPED_TRACE(std::string(row.name) + " by " + std::to_string(int(by)));
            // SetUp runs once per test, not per loop pass, so tweens of the previous pass are
            // cleared here.
            TweenManager::Reset();
            Target target, other;
            bool called = false;
            Tween tween = FloatTo(target, 10.0f, 1.0f).SetEase(Ease::Linear).SetId("move").OnComplete([&] { called = true; });
            FloatTo(other, 10.0f, 1.0f).SetEase(Ease::Linear).SetId("other");
            Advance(0.5f, 1);
            // Two flags for two families of calls: this one is used by the kill calls, the next
            // one by the complete calls.
            bool complete = row.how != Finish::Kill;
            bool callbacks = row.how != Finish::CompleteSilently;
            if (by == By::Handle) {
                if (row.how == Finish::Kill || row.how == Finish::KillCompleting) tween.Kill(complete);
                else tween.Complete(callbacks);
            } else if (by == By::Target) {
                int affected = (row.how == Finish::Kill || row.how == Finish::KillCompleting)
                                   ? TweenManager::KillByTarget(&target, complete)
                                   : TweenManager::CompleteByTarget(&target, callbacks);
                // The count excludes the second tween, which has another target and another id.
                EXPECT_EQ(affected, 1);
            } else {
                int affected = (row.how == Finish::Kill || row.how == Finish::KillCompleting)
                                   ? TweenManager::KillById("move", complete)
                                   : TweenManager::CompleteById("move", callbacks);
                EXPECT_EQ(affected, 1);
            }
            EXPECT_FLOAT_EQ(target.value, row.expectedValue);
            EXPECT_EQ(called, row.expectCallback);
            EXPECT_FALSE(tween.IsActive());
            // The extra second would expose a late write or a second callback from the ended
            // tween, and it takes the other one past its full duration.
            Advance(1.0f, 1);
            EXPECT_FLOAT_EQ(target.value, row.expectedValue) << "a finished tween writes nothing more";
            EXPECT_EQ(called, row.expectCallback);
            EXPECT_FLOAT_EQ(other.value, 10.0f) << "the other tween is untouched";
        }
    }
}

TEST_F(TweenTest, APausedTweenHoldsItsValueUntilItIsCompletedOrKilled) {
    struct Row {
        const char* name;
        bool complete;
        float expectedValue;
    };
    // After 0.4 s of a linear run from 0 to 10 the value is 4. A killed tween stays there, while a
    // completed one goes to 10.
    for (const Row row : {Row{"completed", true, 10.0f}, Row{"killed", false, 4.0f}}) {
        SCOPED_TRACE(row.name);
        TweenManager::Reset();
        Target target, other;
        bool called = false;
        Tween tween = FloatTo(target, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { called = true; });
        FloatTo(other, 10.0f, 1.0f).SetEase(Ease::Linear);
        Advance(0.4f, 1);
        EXPECT_EQ(TweenManager::PauseByTarget(&target), 1);
        // The count covers tweens that change state, so pausing again yields 0.
        EXPECT_EQ(TweenManager::PauseByTarget(&target), 0) << "already held";
        // These 2 s are far more than the 0.6 s left, so a pause that leaked time would show in
        // the value.
        Advance(2.0f, 4);
        EXPECT_FLOAT_EQ(target.value, 4.0f);
        EXPECT_TRUE(tween.IsActive()) << "held, not ended";
        EXPECT_FALSE(called);
        EXPECT_FLOAT_EQ(other.value, 10.0f) << "other targets go on";
        // Both calls must reach a paused tween. By default completing fires the callback, while
        // killing leaves the value and stays silent.
        EXPECT_EQ(row.complete ? TweenManager::CompleteByTarget(&target) : TweenManager::KillByTarget(&target), 1);
        EXPECT_FLOAT_EQ(target.value, row.expectedValue);
        EXPECT_EQ(called, row.complete);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    Target target;
    bool called = false;
    FloatTo(target, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { called = true; });
    Advance(0.5f, 1);
    target.Destroy();
    Advance(1.0f, 1);
    // Still the half-way value: the end of the target neither jumps to the final value nor calls
    // back.
    EXPECT_FLOAT_EQ(target.value, 5.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingSetterEndsOnlyItsTween) {
    LogCapture capture;
    Target target;
    float broken = 0.0f;
    // With a null target the tween has no owner, so here the exception alone ends it.
    TweenManager::To<float>(nullptr, [&] { return broken; }, [](float) { throw std::runtime_error("setter broke"); },
                            1.0f, 1.0f);
    FloatTo(target, 1.0f, 1.0f);
    // Two updates matter: if the tween outlived its first exception, the second update would log
    // another error. The good tween must reach its end in the same updates.
    Advance(1.0f, 2);
    EXPECT_EQ(target.value, 1.0f);
    EXPECT_TRUE(capture.Contains("setter broke", LogLevel::Error));
    EXPECT_EQ(capture.Errors(), 1) << "logged once, then the tween is gone";
}

TEST_F(TweenTest, TweensStartedByACallbackBeginInTheNextUpdate) {
    Target target;
    // The callback adds a tween while the manager is inside Update, so the list of tweens has to
    // tolerate growing at that point.
    FloatTo(target, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        FloatTo(target, 3.0f, 1.0f).SetEase(Ease::Linear);
    });
    Advance(0.5f, 1);
    // The new tween has not used any of the update that started it. After the next 0.5 s it stands
    // at 1 + (3 - 1) * 0.5 = 2.
    EXPECT_EQ(target.value, 1.0f);
    Advance(0.5f, 1);
    EXPECT_FLOAT_EQ(target.value, 2.0f);
}

TEST_F(TweenTest, SequencesPlayInOrderAndPassLeftoverTimeOn) {
    Target target;
    std::vector<std::string> calls;
    Sequence sequence = TweenManager::CreateSequence(&target);
    // The parts are created as ordinary tweens and then handed to the sequence, which must take
    // over their timing, or both would run at once.
    sequence.Append(FloatTo(target, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("a"); }))
        .Append(FloatTo(target, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("b"); }));
    sequence.OnComplete([&] { calls.push_back("sequence"); });
    // The first part uses 0.5 s and passes 0.25 s on. That is half of the second part, so the
    // value is 1 + (3 - 1) * 0.5 = 2.
    Advance(0.75f, 1);
    EXPECT_FLOAT_EQ(target.value, 2.0f) << "the second tween starts from where the first ended";
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    Advance(0.25f, 1);
    EXPECT_EQ(target.value, 3.0f);
    // The callback of the last part comes before that of the sequence, within the same update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "sequence"}));
}

TEST_F(TweenTest, CompletingASequenceFinishesEveryPart) {
    Target target;
    glm::vec3 position(0.0f);
    std::vector<std::string> calls;
    Sequence sequence = TweenManager::CreateSequence(&target);
    sequence.Append(FloatTo(target, 1.0f, 0.5f).OnComplete([&] { calls.push_back("a"); }))
        .Append(TweenManager::To<glm::vec3>(&target, [&] { return position; }, [&](glm::vec3 p) { position = p; },
                                            glm::vec3(1, 2, 3), 0.5f));
    sequence.OnComplete([&] { calls.push_back("sequence"); });
    // The first part is under way and the second has not begun, so completing has to carry out
    // both kinds.
    Advance(0.1f, 1);
    EXPECT_EQ(TweenManager::KillByTarget(&target, true), 1) << "one sequence; its parts are not listed alone";
    EXPECT_EQ(target.value, 1.0f);
    EXPECT_EQ(position, glm::vec3(1, 2, 3));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "sequence"}));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthFadesAndEndsAtTheOrigin) {
    // The shake draws on random numbers, so a fixed seed makes the run repeatable.
    SeedAll(17);
    Target target;
    const glm::vec3 origin(1.0f, 2.0f, 0.0f), strength(0.5f, 0.25f, 0.1f);
    target.position = origin;
    TweenManager::Shake(&target, [&] { return target.position; }, [&](glm::vec3 p) { target.position = p; }, 1.0f,
                        strength, 10, 90.0f, true);
    float firstHalf = 0.0f, lastTenth = 0.0f;
    for (int frame = 1; frame <= 100; ++frame) {
        // A hundred steps of 0.01 s make up the duration of 1 s.
        TweenManager::Update(0.01f);
        glm::vec3 offset = glm::abs(target.position - origin);
        // The small slack allows for rounding when the origin is added and taken away again.
        ASSERT_LE(offset.x, strength.x + 1e-5f);
        ASSERT_LE(offset.y, strength.y + 1e-5f);
        ASSERT_LE(offset.z, strength.z + 1e-5f);
        // Dividing by the strength gives the axes equal weight, so 1 means full strength along one
        // of them.
        float distance = glm::length((target.position - origin) / strength);
        if (frame <= 50) firstHalf = std::max(firstHalf, distance);
        // Frames 91 to 99 measure the fade. Frame 100 is left to the exact check at the end, as it
        // has to land on the origin.
        if (frame > 90 && frame < 100) lastTenth = std::max(lastTenth, distance);
    }
    EXPECT_GT(firstHalf, 0.5f) << "it really shakes";
    EXPECT_LT(lastTenth, firstHalf * 0.25f) << "and fades out";
    EXPECT_EQ(target.position, origin);
}

TEST_F(TweenTest, ColourTweensBlendEveryChannel) {
    Color colour(1, 1, 1, 1);
    TweenManager::To<Color>(nullptr, [&] { return colour; }, [&](Color c) { colour = c; }, Color(0, 0.5f, 1, 0), 1.0f)
        .SetEase(Ease::Linear);
    Advance(0.5f, 1);
    // Half way between the two colours: red and alpha go from 1 to 0, green from 1 to 0.5 and so
    // to 0.75, and blue has equal ends and stays at 1.
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.75f);
    EXPECT_FLOAT_EQ(colour.b, 1.0f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

} // namespace
