#include "Tests/Engine/UI/UiFixture.h"

#include "Engine/Platform/Audience.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Animator.h"

using namespace Engine;

namespace {

class AnimatorTest : public UiTest::UiWorld {
protected:
    Ref<Animator> MakeAnimated() {
        auto image = Panel("card", Root(), {100, 100});
        auto animator = image->GetGameObject().AddComponent<Animator>();
        AnimationState pop{"pop", 0.5f, false, 1.0f, {}};
        pop.tracks.push_back({AnimatedProperty::Scale, {{0.0f, glm::vec4(1.0f)}, {0.25f, glm::vec4(2.0f)}, {0.5f, glm::vec4(1.0f)}}});
        pop.tracks.push_back({AnimatedProperty::Position, {{0.0f, glm::vec4(0.0f)}, {0.5f, glm::vec4(100, 50, 0, 0)}}});
        AnimationState fade{"fade", 1.0f, true, 2.0f, {}};
        fade.tracks.push_back({AnimatedProperty::Alpha, {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(0.0f)}}});
        animator->states = {pop, fade};
        graphic = image;
        return animator;
    }
    Ref<Image> graphic;
};

TEST_F(AnimatorTest, PlaysKeyframedStatesByNameWithNormalisedTime) {
    auto animator = MakeAnimated();
    animator->Play("pop");
    animator->Advance(0.125f);
    RectTransform& rect = graphic->GetRectTransform();
    EXPECT_NEAR(rect.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 25.0f, 1e-4f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
    // Past its end a state holds its last pose while its normalised time keeps counting.
    animator->Advance(0.625f);
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 50.0f, 1e-4f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.5f, 1e-5f);

    // Looping state at twice its speed; half a second in is a full turn, so alpha is back at 1.
    animator->Play("fade");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("fade"));
    animator->Advance(0.25f);
    EXPECT_NEAR(graphic->color.a, 0.5f, 1e-4f);
    animator->Advance(0.25f);
    EXPECT_NEAR(graphic->color.a, 1.0f, 1e-4f);
    // Asking again for the state that plays carries on; a time restarts it there.
    animator->Play("fade");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-4f);
    animator->Play("fade", 0.25f);
    EXPECT_NEAR(graphic->color.a, 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, AFadeReachesRenderersAddedLaterAndLeavesRemovedOnesAlone) {
    auto animator = MakeAnimated();
    animator->Play("fade");
    animator->Advance(0.125f);
    EXPECT_NEAR(graphic->color.a, 0.75f, 1e-4f);
    // Added while the fade plays: the next pose reaches it too.
    auto sprite = graphic->GetGameObject().AddComponent<SpriteRenderer>();
    animator->Advance(0.125f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(graphic->color.a, 0.5f, 1e-4f);
    // Gone before the frame ends: its colour is no longer written.
    Destroy(sprite.GetUnreleased());
    SpriteRenderer* removed = sprite.GetUnreleased();
    animator->Advance(0.125f);
    EXPECT_NEAR(removed->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(graphic->color.a, 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    auto animator = MakeAnimated();
    animator->Play("pop");
    LogCapture log;
    animator->Play("jump");
    EXPECT_TRUE(log.Contains("jump", LogLevel::Warning));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("pop"));
    EXPECT_FALSE(animator->HasState("jump"));
}

// A fighter's look: a plain transform whose finished state holds its last pose.
class HeldPoseTest : public AnimatorTest {
protected:
    Ref<Animator> MakeSwing() {
        body = GameObject::Create("body");
        auto animator = body->AddComponent<Animator>();
        AnimationState swing{"swing", 0.5f, false, 1.0f, {}};
        swing.tracks.push_back({AnimatedProperty::Position, {{0.0f, glm::vec4(0.0f)}, {0.5f, glm::vec4(1, 2, 0, 0)}}});
        swing.tracks.push_back({AnimatedProperty::Rotation, {{0.0f, glm::vec4(0.0f)}, {0.5f, glm::vec4(0, 0, 30, 0)}}});
        animator->states = {swing};
        return animator;
    }
    void TearDown() override {
        Audience::SetPresent(true);
        AnimatorTest::TearDown();
    }
    Ref<GameObject> body;
};

TEST_F(HeldPoseTest, AHeldPoseIsPutBackWhateverMovedTheTransformMeanwhile) {
    auto animator = MakeSwing();
    animator->Play("swing");
    animator->Advance(1.0f);
    Transform& transform = body->GetTransform();
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 2, 0));
    // Moved, turned or scaled by something else after the state ended: the next frame's pose is the
    // held one again, as if it were written every frame.
    transform.SetLocalPosition({5, 5, 5});
    animator->Advance(0.1f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 2, 0));
    transform.SetLocalEulerAngles({0, 0, 90});
    animator->Advance(0.1f);
    EXPECT_EQ(transform.LocalEulerAngles(), glm::vec3(0, 0, 30));
    // Played again from the start, it moves from its first key.
    animator->Play("swing", 0.0f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f));
    animator->Advance(0.25f);
    EXPECT_NEAR(transform.LocalPosition().y, 1.0f, 1e-5f);
}

TEST_F(HeldPoseTest, AnEffectsPoseIsLeftUnwrittenWhileNobodyWatchesButItsClockRuns) {
    auto animator = MakeSwing();
    animator->onlySeen = true;
    Audience::SetPresent(false);
    animator->Play("swing");
    animator->Advance(0.25f);
    Transform& transform = body->GetTransform();
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
    // Watched again, the pose follows the clock at once.
    Audience::SetPresent(true);
    animator->Advance(0.0f);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-5f);
    // An animator that is not an effect's keeps writing with nobody watching.
    animator->onlySeen = false;
    Audience::SetPresent(false);
    animator->Advance(0.25f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 2, 0));
}

} // namespace
