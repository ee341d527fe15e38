/*
 * Exercises the battle components that make up a unit: movement, rotation, animation priority,
 * weighted animation choice, bind points, sight effects and the sprite gauge. The fixture hands
 * each test a fresh object whose move and rotate components are disabled, so velocity and turning
 * advance through direct FixedStep calls. MoveTo and gauge fills advance with RunFrames instead.
 * Tests that need fighters or the battle clock call BuildBoard first and then Step.
 */
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"

using namespace BattleTest;

class UnitTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        unit = Engine::GameObject::Create("unit");
        move = unit->AddComponent<UnitMove>();
        rotate = unit->AddComponent<UnitRotate>();
        move->SetEnabled(false);  // stepped by hand below
        rotate->SetEnabled(false);
    }
    glm::vec3 At() const { return unit->GetTransform().LocalPosition(); }
    ObjectRef unit;
    Engine::Ref<UnitMove> move;
    Engine::Ref<UnitRotate> rotate;
};

TEST_F(UnitTest, VelocityMovesForOneStepAndTargetUnitsIgnoreIt) {
    move->MoveBy(glm::vec3(1.0f, 0.0f, 0.0f));
    move->FixedStep(0.02f);
    // MoveBy's velocity lasts for one step: 1 unit/s over 0.02 s gives 0.02, and this second step,
    // with no new MoveBy, adds nothing.
    move->FixedStep(0.02f);
    EXPECT_FLOAT_EQ(At().x, 0.02f);
    // A fresh MoveBy before each of 50 steps adds 50 * 0.02 = 1, so x ends near 1.02; the
    // tolerance absorbs float rounding.
    for (int i = 0; i < 50; ++i) {
        move->MoveBy(glm::vec3(1.0f, 0.0f, 0.0f));
        move->FixedStep(0.02f);
    }
    EXPECT_NEAR(At().x, 1.02f, 1e-4f);

    move->moveType = MoveType::target;
    move->MoveBy(glm::vec3(0.0f, 5.0f, 0.0f));
    move->FixedStep(0.02f);
    EXPECT_FLOAT_EQ(At().y, 0.0f);
    EXPECT_FLOAT_EQ(move->velocity.y, 5.0f) << "kept, never applied";

    SceneVariants::Pause(true);
    // The velocity of 5 kept from above would now move a ground unit by 0.1, so y staying at 0
    // shows that the pause holds it.
    move->moveType = MoveType::ground;
    move->FixedStep(0.02f);
    EXPECT_FLOAT_EQ(At().y, 0.0f);
}

TEST_F(UnitTest, DisablingStopsARunningMoveAndRefusesNewOnes) {
    move->MoveTo(glm::vec3(10.0f, 0.0f, 0.0f), 1.0f, Engine::Ease::Linear);
    RunFrames(30);
    move->DisableMove();
    const float stopped = At().x;
    // Linear easing covers 10 units a second, so x above 4 means more than 0.4 s of the move ran
    // before it was disabled.
    EXPECT_GT(stopped, 4.0f);
    // Both ways of moving are tried while disabled, the timed one and the velocity one; x must
    // keep its stopped value after frames and after a manual step.
    move->MoveTo(glm::vec3(0.0f), 0.1f);
    move->MoveBy(glm::vec3(1.0f, 0.0f, 0.0f));
    RunFrames(30);
    move->FixedStep(0.02f);
    EXPECT_FLOAT_EQ(At().x, stopped);
    move->EnableMove();
    move->MoveTo(glm::vec3(0.0f), 0.1f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(At().x, 0.0f);
}

TEST_F(UnitTest, RotationTakesTheShorterWayWithoutOvershooting) {
    struct Case {
        float from;
        float target;
        // The signed turn of one step, not the angle reached.
        float firstStep;
    };
    rotate->rotateSpeed = 250.0f;  // 5 degrees a step
    // From -170 to 170 is 340 degrees one way and 20 across the half-turn seam, so the step is -5.
    // The two exact half turns pin the direction chosen on a tie. From 10 to 12 the step shrinks
    // to the 2 degrees left.
    for (const Case& c : {Case{-170.0f, 170.0f, -5.0f}, Case{0.0f, 180.0f, -5.0f}, Case{90.0f, -90.0f, 5.0f},
                          Case{10.0f, 12.0f, 2.0f}}) {
        SetEulerZ(*unit, c.from);
        rotate->targetDegree = c.target;
        rotate->FixedStep(0.02f);
        EXPECT_FLOAT_EQ(rotate->rotate.z, c.firstStep) << c.from << " to " << c.target;
    }
    SetEulerZ(*unit, -170.0f);
    rotate->targetDegree = 170.0f;
    // Four steps of 5 degrees cover the 20 degrees exactly, and -190 reads back as 170.
    for (int i = 0; i < 4; ++i) rotate->FixedStep(0.02f);
    EXPECT_NEAR(EulerZ(*unit), 170.0f, 1e-3f);
    EXPECT_TRUE(rotate->DoneRotate());
    // RotateTo takes a direction: +x gives 90 and -y gives 180, so degrees count from +y towards
    // +x.
    rotate->RotateTo(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(rotate->targetDegree, 90.0f);
    rotate->RotateTo(0.0f, -1.0f);
    EXPECT_FLOAT_EQ(rotate->targetDegree, 180.0f);
}

TEST_F(UnitTest, AnimationsHoldPriorityForTheirTimeAndAreNotRestartedBySelf) {
    BuildBoard();
    left->unitAnim->animInfo = animRows.at("Actor");
    auto state = [this] { return left->animator->GetCurrentAnimatorStateInfo(); };
    left->Play("Fire");
    left->Play("Hurt");
    Step();
    EXPECT_EQ(state().name, "fire") << "lower priority waits";
    Step(3);
    const float played = state().normalizedTime;
    left->Play("Fire");
    Step();
    EXPECT_GT(state().normalizedTime, played) << "the playing key is not restarted";
    // Fire has now had 1 + 3 + 1 + 25 = 30 steps, enough for its hold to lapse, so Hurt is
    // accepted.
    Step(25);
    left->Play("Hurt");
    Step();
    EXPECT_EQ(state().name, "hurt");
    EXPECT_EQ(left->unitAnim->currentAnimPriority(), 0);
}

TEST_F(UnitTest, WeightedVariantsFollowTheirWeights) {
    const AnimInfo info("Idle", {{SingleAnimInfo("a", 0.1f), 3}, {SingleAnimInfo("b", 0.1f), 1}}, 0);
    int a = 0;
    for (int i = 0; i < 4000; ++i) a += info.RandomKey().animName == "a";
    // Weights 3 and 1 give a 3/4 share. Over 4000 draws the standard deviation is about 0.007, so
    // 0.03 rarely fails by chance.
    EXPECT_NEAR(a / 4000.0, 0.75, 0.03);
    // With no variants, or weights that sum to 0, there is nothing to draw and the key comes back
    // with an empty name.
    EXPECT_EQ(AnimInfo("none", {}, 0).RandomKey().animName, "");
    EXPECT_EQ(AnimInfo("zero", {{SingleAnimInfo("a", 0.1f), 0}, {SingleAnimInfo("b", 0.1f), 0}}, 0).RandomKey().animName, "");
}

TEST_F(UnitTest, BindPointsKeepKeyedEffectsAndForgetDestroyedOnes) {
    UnitBindPoint& point = *Engine::GameObject::Create("point")->AddComponent<UnitBindPoint>();
    point.key = "Hurt";
    point.SetEnabled(false);
    Engine::GameObject* first = point.AddBindObject("Prefabs/Effect/hit", "k", false);
    // A key already in use returns the existing object, even though the last argument differs.
    EXPECT_EQ(point.AddBindObject("Prefabs/Effect/hit", "k", true), first);
    Engine::GameObject* a = point.AddBindObject("Prefabs/Effect/hit", "", false);
    Engine::GameObject* b = point.AddBindObject("Prefabs/Effect/hit", "", false);
    EXPECT_NE(a, b);
    EXPECT_EQ(point.bindObjects.size(), 3u) << "empty keys get generated keys of their own";
    EXPECT_EQ(point.AddBindObject("Prefabs/Effect/bare", "x", false), nullptr) << "no sight effect: refused";
    EXPECT_THROW(point.AddBindObject("Prefabs/Effect/missing", "y", false), std::out_of_range);

    const ObjectRef looped(point.AddBindObject("Prefabs/Back", "loop", true));
    Engine::Destroy(b);
    // Ten steps make 0.2 s, short of the 0.3 s life, so of four entries just the destroyed one is
    // gone.
    for (int i = 0; i < 10; ++i) point.FixedStep(0.02f);
    EXPECT_EQ(point.bindObjects.size(), 3u) << "the destroyed one is forgotten; 0.3 s ones still live";
    // Sixteen steps make 0.32 s, which ends the two timed effects and leaves the looping one.
    for (int i = 0; i < 6; ++i) point.FixedStep(0.02f);
    EXPECT_EQ(point.bindObjects.size(), 1u);
    EXPECT_TRUE(looped) << "a looping effect never expires";
    point.RemoveBindObject("loop");
    EXPECT_FALSE(looped);
    // Removing a key that is already gone must be harmless.
    point.RemoveBindObject("loop");
}

TEST_F(UnitTest, SightEffectsRegisterKeysUntilDestroyed) {
    const ObjectRef first(SceneVariants::CreateSightEffect("Effect/hit", glm::vec3(1.0f), 30.0f, "slot"));
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(EulerZ(*first), 30.0f);
    // Unlike a bind point, a taken key here yields null instead of the existing effect.
    EXPECT_EQ(SceneVariants::CreateSightEffect("Effect/hit", glm::vec3(0.0f), 0.0f, "slot"), nullptr);
    EXPECT_EQ(SceneVariants::CreateSightEffect("Effect/bare", glm::vec3(0.0f), 0.0f), nullptr);
    EXPECT_EQ(SceneVariants::CreateSightEffect("", glm::vec3(0.0f), 0.0f), nullptr);
    BuildBoard();  // the sight-effect clock runs in battle steps
    Step(14);
    EXPECT_TRUE(first);
    Step(3);
    EXPECT_FALSE(first) << "removed after its 0.3 s, the key free from the next step";
    EXPECT_NE(SceneVariants::CreateSightEffect("Effect/hit", glm::vec3(0.0f), 0.0f, "slot"), nullptr);
}

TEST_F(UnitTest, AGaugeSpriteShowsItsFillProgress) {
    Engine::Ref<Engine::SpriteRenderer> sprite = unit->AddComponent<Engine::SpriteRenderer>();
    Engine::Ref<SpriteFill> gauge = unit->AddComponent<SpriteFill>();
    gauge->Fill(0.0f, 1.0f, 1.0f, nullptr);
    RunFrames(1);
    EXPECT_LT(sprite->fillAmount, 0.1f) << "an empty gauge draws nothing yet";
    RunFrames(40);
    EXPECT_GT(sprite->fillAmount, 0.5f);
    RunFrames(40);
    // Exact equality after 81 frames shows that the fill stops at its end value and does not
    // overshoot.
    EXPECT_FLOAT_EQ(sprite->fillAmount, 1.0f);
}
