/*
 * Pops numbers, lines of text and skill names over one fighter and checks where each label stands,
 * how it moves and when it goes. A test asks the PopTextManager for a label, finds it under the
 * canvas and drives it by hand with Step, whose result says whether the label lives on.
 * Destruction is deferred, so World::FlushDestroyed has to run before a Ref to an ended label
 * tests false. Pause and audience are global switches that the fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/UnitBindManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Audience.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Animator.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Script/UI/Battle/PopTextManager.h"
#include "Script/UI/Battle/SkillNameLabel.h"
#include "Script/UI/Battle/UnitPopText.h"

namespace {

// A canvas with the label maker and one fighter standing at (2, 3) with a "SkillName" point 1 above.
class PopTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        Battle::SceneVariants::Pause(false);
        canvas = Engine::GameObject::Create("Canvas");
        pops = canvas->AddComponent<PopTextManager>();
        fighter = Engine::GameObject::Create("fighter");
        fighter->GetTransform().SetPosition({2, 3, 0});
        fighter->AddComponent<Battle::UnitBindManager>();
        // The point is a child of the fighter, so its local (0, 1, 0) lands at (2, 4, 0) in the
        // world.
        Engine::Ref<Engine::GameObject> point = Engine::GameObject::Create("SkillName", &fighter->GetTransform());
        point->GetTransform().SetLocalPosition({0, 1, 0});
        point->AddComponent<Battle::UnitBindPoint>()->key = "SkillName";
    }
    // Both switches outlive the world, so a test that ends paused or unwatched would otherwise
    // hand that state to the next one.
    void TearDown() override {
        Engine::Audience::SetPresent(true);
        Battle::SceneVariants::Pause(false);
        Engine::Resources::UnloadAll();
        Engine::World::Reset();
    }

    // Tests take back() as the newest label, so they rely on children being listed in the order
    // they were made.
    std::vector<Engine::Ref<UnitPopText>> Labels() const { return canvas->GetComponentsInChildren<UnitPopText>(true); }
    // The cast is unchecked: it holds only for components that sit on a RectTransform, as canvas
    // labels do.
    static glm::vec2 Anchored(const Engine::Component& label) {
        return static_cast<const Engine::RectTransform&>(label.GetTransform()).AnchoredPosition();
    }

    Engine::Ref<Engine::GameObject> canvas, fighter;
    Engine::Ref<PopTextManager> pops;
};

TEST_F(PopTextTest, HealStandsOnTheFighterAndHitsScatterWithinEightTenths) {
    // A fixed seed makes the scatter repeat, so the lower bound on the farthest hit cannot fail by
    // chance.
    Engine::Random::Global().Seed(3);
    pops->PopUpNumberOnCharacter(fighter, 12, true, false);
    auto heal = Labels();
    ASSERT_EQ(heal.size(), 1u);
    // Exact equality is meant: a heal gets no scatter at all.
    EXPECT_EQ(heal[0]->targetPosition, glm::vec3(2, 3, 0));
    EXPECT_EQ(heal[0]->target.Get(), fighter.Get());
    EXPECT_EQ(heal[0]->GetComponent<Engine::Text>()->text, "12");

    float farthest = 0.0f;
    // Even i is a crit. The heal already holds labels[0], so i = 0 gives labels[1] as Crit, i = 1
    // gives labels[2] as Attack, and the list ends at 1 + 200 = 201.
    for (int i = 0; i < 200; ++i) pops->PopUpNumberOnCharacter(fighter, i, false, i % 2 == 0);
    // The heal label is among these too, but at distance 0 it cannot raise the maximum.
    for (const auto& label : Labels()) farthest = std::max(farthest, glm::length(label->targetPosition - glm::vec3(2, 3, 0)));
    EXPECT_LE(farthest, 0.8f + 1e-5f);
    EXPECT_GT(farthest, 0.3f) << "hits do scatter";
    EXPECT_EQ(pops->labels.size(), 201u);
    EXPECT_EQ(pops->labels[2].kind, PopTextManager::Kind::Attack);
    EXPECT_EQ(pops->labels[1].kind, PopTextManager::Kind::Crit);
}

// One world unit is 100 canvas units, so the fighter at (2, 3) anchors at (200, 300). The rise is
// popHeight times the root of the time spent in the label's last second: with height 10, a 2 s
// label at 1.5 s is half a second into it and stands about 7.07 higher. The enemy line's offset of
// -1.6 puts it at 300 - 160 = 140.
TEST_F(PopTextTest, LabelsRiseByTheRootOfElapsedSecondOverTheirAnchor) {
    struct Case { glm::vec3 offset; float popHeight, duration, elapsed, expectedRise; };
    const Case cases[] = {
        {{0, 0, 0}, 10, 1, 0.5f, std::sqrt(0.5f) * 10},
        {{0, 0, 0}, 10, 2, 1.0f, 0},       // a 2 s label waits out its first second
        {{0, 0, 0}, 10, 2, 1.5f, std::sqrt(0.5f) * 10},
        {{0, -1.6f, 0}, 0, 3, 2.5f, 0},    // an enemy line stands still below the fighter
    };
    for (const Case& c : cases) {
        pops->PopUpStringOnCharacter(fighter, "无敌", c.offset, 30, c.popHeight, c.duration);
        Engine::Ref<UnitPopText> label = Labels().back();
        EXPECT_EQ(label->GetComponent<Engine::Text>()->fontSize, 30);
        // Quarter seconds are exact in binary, so the loop runs exactly elapsed / 0.25 times: 2
        // steps for 0.5 s, 6 for 1.5 s. Those steps use up the elapsed time, and the extra step
        // after the loop places the label for that moment.
        for (float t = 0; t < c.elapsed; t += 0.25f) ASSERT_TRUE(label->Step(0.25f));
        ASSERT_TRUE(label->Step(0.25f)) << "the frame's position comes before its time is taken";
        const glm::vec2 at = Anchored(*label);
        EXPECT_NEAR(at.x, 200, 1e-3f);
        EXPECT_NEAR(at.y, 300 + c.offset.y * 100 + c.expectedRise, 1e-3f) << c.duration << " s at " << c.elapsed;
        // The label is removed before the next case, so that back() cannot pick up an old one.
        Engine::Destroy(&label->GetGameObject());
        Engine::World::FlushDestroyed();
    }
}

// A step puts a label back on the canvas's plane whatever moved it off, and labels keep coming
// after the resources let go of their templates (a reload, a new root).
TEST_F(PopTextTest, LabelsStayOnTheCanvasPlaneAndOutliveAReloadOfTheirTemplates) {
    pops->PopUpNumberOnCharacter(fighter, 7, true, false);
    Engine::Ref<UnitPopText> label = Labels().back();
    ASSERT_TRUE(label->Step(0.25f));
    const glm::vec3 placed = label->GetTransform().LocalPosition();
    // 5 is a label pushed off the plane. -0.0f already compares equal to zero, so only the sign
    // bit shows whether the step wrote z again.
    for (float depth : {5.0f, -0.0f}) {
        label->GetTransform().SetLocalPosition({placed.x, placed.y, depth});
        // A step of no time places the label without using up any of its life.
        ASSERT_TRUE(label->Step(0.0f));
        const float z = label->GetTransform().LocalPosition().z;
        EXPECT_EQ(z, 0.0f);
        EXPECT_FALSE(std::signbit(z)) << "a plain zero, as every step writes";
    }

    Engine::Resources::UnloadAll();
    Engine::World::FlushDestroyed();
    pops->PopUpNumberOnCharacter(fighter, 8, true, false);
    Engine::Ref<UnitPopText> after = Labels().back();
    // Makes sure the checks below look at a label made after the unload and not at the first one
    // again.
    ASSERT_NE(after.Get(), label.Get());
    EXPECT_EQ(after->GetComponent<Engine::Text>()->text, "8");
    EXPECT_TRUE(after->Step(0.25f));
}

TEST_F(PopTextTest, LabelEndsWithItsTimeOrItsFighterAndHoldsWhilePaused) {
    // Half a second is two quarter steps: the first leaves 0.25 s, the ten paused ones take
    // nothing, and the next one brings the time to 0 and ends the label. Had the pause not held,
    // the second step would already have ended it.
    pops->PopUpStringOnCharacter(fighter, "a", {}, 30, 10, 0.5f);
    Engine::Ref<UnitPopText> timed = Labels().back();
    EXPECT_TRUE(timed->Step(0.25f));
    const glm::vec2 before = Anchored(*timed);
    Battle::SceneVariants::Pause(true);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(timed->Step(0.25f));
    EXPECT_FLOAT_EQ(timed->duration, 0.25f) << "a pause keeps the time left";
    EXPECT_EQ(Anchored(*timed), before) << "and the label where it is";
    Battle::SceneVariants::Pause(false);
    EXPECT_FALSE(timed->Step(0.25f));
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(timed);

    pops->PopUpNumberOnCharacter(fighter, 5, false, false);
    Engine::Ref<UnitPopText> orphan = Labels().back();
    Engine::Destroy(fighter.Get());
    Engine::World::FlushDestroyed();
    // The label ends on its first step after the fighter is gone, however short that step is.
    EXPECT_FALSE(orphan->Step(0.01f));
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(orphan);

    // The fighter Ref is dead from here on, and all three ways of making a label are tried with
    // it. The count is compared with the one taken just before, so it does not matter how many
    // entries the earlier labels left in the list.
    const std::size_t shown = pops->labels.size();
    pops->PopUpNumberOnCharacter(fighter, 5, false, true);
    pops->PopUpStringOnCharacter(fighter, "b", {}, 30, 10, 1);
    pops->PopupSkillNameOnCharacter(fighter, "劈砍", Engine::Color());
    EXPECT_EQ(pops->labels.size(), shown) << "a gone fighter gets no label";
    EXPECT_TRUE(Labels().empty());
}

// With nobody watching (a headless battle) a label is not moved, but it ends on the same step and
// still goes with its fighter.
TEST_F(PopTextTest, UnwatchedLabelsStayPutButEndOnTheSameStep) {
    // With a life of 1 s the third step places the label at 0.5 s elapsed, which is a rise of 10 *
    // sqrt(0.5), and the fourth uses up the last quarter. Both passes must end on that fourth
    // step, so a battle runs the same number of label steps watched or not.
    for (bool watched : {true, false}) {
        Engine::Audience::SetPresent(watched);
        pops->PopUpStringOnCharacter(fighter, "a", {}, 30, 10, 1.0f);
        Engine::Ref<UnitPopText> label = Labels().back();
        const glm::vec2 made = Anchored(*label);
        for (int step = 0; step < 3; ++step) EXPECT_TRUE(label->Step(0.25f)) << watched;
        if (watched) EXPECT_EQ(Anchored(*label), glm::vec2(200, 300 + 10 * std::sqrt(0.5f))) << "risen";
        else EXPECT_EQ(Anchored(*label), made) << "unwatched it stays where it was made";
        EXPECT_FALSE(label->Step(0.25f)) << watched;
        Engine::World::FlushDestroyed();
        EXPECT_FALSE(label) << watched;
    }
    // The audience is still absent after the loop's last pass, so this orphan is checked
    // unwatched.
    pops->PopUpNumberOnCharacter(fighter, 5, false, false);
    Engine::Ref<UnitPopText> orphan = Labels().back();
    Engine::Destroy(fighter.Get());
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(orphan->Step(0.01f));
}

TEST_F(PopTextTest, SkillNameSitsAtItsBindPointAndLeavesNearTheEndOfItsAnimation) {
    pops->PopupSkillNameOnCharacter(fighter, "劈砍", Engine::Color(1, 0, 0, 1));
    Engine::Ref<SkillNameLabel> label = canvas->GetComponentInChildren<SkillNameLabel>(true);
    ASSERT_TRUE(label);
    // A falling name starts inside the card (at most 0.55 above the fighter at y 3), not at the point
    // 1 above, from where it would fall across the fighter's bars.
    EXPECT_EQ(Anchored(*label), glm::vec2(200, 355));
    Engine::Ref<Engine::Text> text = label->GetComponentInChildren<Engine::Text>(true);
    EXPECT_EQ(text->text, "劈砍");
    EXPECT_EQ(glm::vec3(text->color.r, text->color.g, text->color.b), glm::vec3(1, 0, 0)) << "alpha is the animation's";
    EXPECT_EQ(pops->labels.back().animation, "Down") << "an unregistered fighter is not the player's";

    Engine::Ref<Engine::Animator> animator = label->GetComponentInChildren<Engine::Animator>(true);
    // No frame loop runs here, so the pending starts, the animator's time and the updates are each
    // driven by hand, in that order.
    Engine::World::RunPendingStarts();
    const float length = animator->GetCurrentAnimatorStateInfo().length;
    // The label must survive 95% of the animation and be gone at 95 + 4 = 99%. It therefore leaves
    // before the clip's end, and the test does not pin the exact share.
    animator->Advance(length * 0.95f);
    Engine::World::RunUpdate();
    Engine::World::FlushDestroyed();
    ASSERT_TRUE(label);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Down"));
    animator->Advance(length * 0.04f);
    Engine::World::RunUpdate();
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(label);
}

} // namespace
