/*
 * Checks that an effect object plays a named animation through an animator on its child and
 * removes itself near the end. Frames last 0.1 s and each state one second, so a frame moves the
 * normalized time by about 0.1. The battle's pause flag holds back the removal but not the
 * animation.
 */
#include <gtest/gtest.h>
#include "Tests/Script/HeadlessEngine.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/EffectPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

using Battle::EffectPlayer;
using Battle::SceneVariants;

namespace {

// An effect whose animation player sits on a child, with one rising state of one second.
class EffectPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTest::StartHeadlessEngine(0.1f);
        // The pause flag is static and shared beyond this fixture, so it is cleared both before
        // and after each test.
        SceneVariants::IsPause(false);
        effect = Engine::GameObject::Create("effect");
        Engine::Ref<Engine::GameObject> look = Engine::GameObject::Create("look", &effect->GetTransform());
        Engine::Ref<Engine::Animator> animator = look->AddComponent<Engine::Animator>();
        animator->states.push_back(Engine::AnimationState{"rise", 1.0f, false, 1.0f, {}});
        animator->states.push_back(Engine::AnimationState{"fall", 1.0f, false, 1.0f, {}});
        // Added last, when the child and its animator are in place: the first test finds
        // player->animator set before any frame has run.
        player = effect->AddComponent<EffectPlayer>();
    }
    void TearDown() override {
        SceneVariants::IsPause(false);
        GameTest::StopHeadlessEngine();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
    }
    float Normalized() const { return player->animator->GetCurrentAnimatorStateInfo().normalizedTime; }

    Engine::Ref<Engine::GameObject> effect;
    Engine::Ref<EffectPlayer> player;
};

TEST_F(EffectPlayerTest, FindsTheChildAnimatorAndRestartsTheStateFromTheBeginning) {
    ASSERT_TRUE(player->animator);
    player->Play("rise");
    Frames(5);
    EXPECT_GT(Normalized(), 0.3f);
    player->Play("fall");
    EXPECT_TRUE(player->animator->GetCurrentAnimatorStateInfo().IsName("fall"));
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    player->Play("fall");
    EXPECT_FLOAT_EQ(Normalized(), 0.0f) << "playing the same state again starts it over";
}

TEST_F(EffectPlayerTest, RemovesItselfNearTheEndButNotWhileTheBattleIsPaused) {
    player->Play("rise");
    Frames(8);
    ASSERT_TRUE(effect) << "still short of the end";
    SceneVariants::IsPause(true);
    // Eight frames and six more come to 1.4 s, past the end of the state, so the pause flag is
    // what keeps the object alive.
    Frames(6);
    EXPECT_GE(Normalized(), 0.98f);
    EXPECT_TRUE(effect) << "a paused battle keeps its effects";
    SceneVariants::IsPause(false);
    Frames(2);
    // The reference turns false once its object is destroyed, so it can be tested without touching
    // the object.
    EXPECT_FALSE(effect);
}

} // namespace
