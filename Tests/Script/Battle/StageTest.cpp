/*
 * Checks that the opening animation pauses the battle, brings its two halves together and then
 * releases the pause.
 */
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Managers/StageManager.h"

using namespace BattleTest;

TEST_F(BattleFixture, TheStageIntroHoldsTheBattleUntilTheFrameArrives) {
    BuildBoard();
    ObjectRef top = Engine::GameObject::Create("top");
    ObjectRef bottom = Engine::GameObject::Create("bottom");
    // The halves start 5 above and 5 below the centre and must both end at 0.
    top->GetTransform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    bottom->GetTransform().SetPosition(glm::vec3(0.0f, -5.0f, 0.0f));
    ObjectRef stage = Engine::GameObject::Create("stage");
    auto intro = stage->AddComponent<StageManager>();
    intro->top = Engine::Ref<Engine::Transform>(&top->GetTransform());
    intro->bottom = Engine::Ref<Engine::Transform>(&bottom->GetTransform());

    Step();
    EXPECT_TRUE(SceneVariants::IsPause());
    // Stops just short of a second, and the three frames below go just past it.
    RunFrames(58);
    EXPECT_TRUE(SceneVariants::IsPause()) << "the frame takes a second to arrive";
    RunFrames(3);
    EXPECT_FALSE(SceneVariants::IsPause());
    EXPECT_FLOAT_EQ(bottom->GetTransform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(top->GetTransform().Position().y, 0.0f);
}
