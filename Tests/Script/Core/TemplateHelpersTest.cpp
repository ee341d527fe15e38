/*
 * Checks how objects are made from named templates, both directly and through an awaiter, how a
 * local position is carried between two transforms, and how awaited resource loads end. The
 * fixture sets up the game data first, then the headless engine, then a parent object away from
 * the origin. Awaited cases run as routines handed to the scheduler, and their results land in
 * test locals. Those locals are therefore checked after the loop that runs the frames by hand.
 */
#include <glm/gtc/quaternion.hpp>

#include "Tests/Script/HeadlessEngine.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Scheduler.h"
#include "Script/Core/ExtensionsResources.h"
#include "Script/Core/Utility.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/Data/SkillAsset.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using GameUtility::Utility;

class TemplateHelpersTest : public GameDataTest {
protected:
    // The offset (1, 2, 0) makes world and local coordinates differ under this parent, so a mix-up
    // of the two shows in the numbers.
    void SetUp() override {
        GameDataTest::SetUp();
        GameTest::StartHeadlessEngine();
        _parent = Engine::GameObject::Create("parent");
        _parent->GetTransform().SetPosition({1, 2, 0});
    }
    // The scheduler is reached through static calls and outlives a single test, so it is reset
    // here before the base fixture takes its data down.
    void TearDown() override {
        Engine::Scheduler::Reset();
        GameDataTest::TearDown();
    }
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; }
    Engine::Ref<Engine::GameObject> _parent;
};

TEST_F(TemplateHelpersTest, PlacesAtTheWorldPositionAndKeepsItUnderTheParent) {
    Engine::Ref<Engine::GameObject> made = Utility::CreateFromTemplate("marker", &_parent->GetTransform(), {3, 4, 0}, 0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetTransform().Parent(), &_parent->GetTransform());
    EXPECT_TRUE(Near(made->GetTransform().Position(), {3, 4, 0}));
    // World (3, 4, 0) minus the parent's (1, 2, 0) leaves (2, 2, 0).
    EXPECT_TRUE(Near(made->GetTransform().LocalPosition(), {2, 2, 0}));
    // glm's quaternion constructor takes w first, so this is the identity: the parent link adds no
    // turn.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(made->GetTransform().Rotation(), glm::quat(1, 0, 0, 0), 1e-5f)));
    // The angle is in degrees: half a turn about y carries +x to -x. A null parent is accepted.
    Engine::Ref<Engine::GameObject> turned = Utility::CreateFromTemplate("marker", nullptr, {0, 0, 0}, 180);
    EXPECT_TRUE(Near(turned->GetTransform().Rotation() * glm::vec3(1, 0, 0), {-1, 0, 0})) << "turned about its own y";
    EXPECT_THROW(Utility::CreateFromTemplate("none", nullptr, {0, 0, 0}, 0), std::runtime_error);
}

TEST_F(TemplateHelpersTest, AsyncVersionCompletesWithTheObjectAndFailsForAMissingTemplate) {
    Engine::Ref<Engine::GameObject> made;
    bool failed = false;
    // The lambda stays in a named local because a coroutine reaches its captures through the
    // closure object, which must outlive the frames run below.
    auto run = [&]() -> Engine::Routine {
        auto first = Utility::CreateFromTemplateAsync("marker", &_parent->GetTransform(), {5, 5, 0}, 0);
        made = co_await first;
        // The try covers both the call and the wait, so the failure is caught whichever of them
        // raises it.
        try {
            auto second = Utility::CreateFromTemplateAsync("none", nullptr, {0, 0, 0}, 0);
            co_await second;
        } catch (const std::runtime_error&) {
            failed = true;
        }
    };
    Engine::Scheduler::StartFree(run());
    for (int frame = 0; frame < 4; ++frame) Engine::Application::RunFrame();
    ASSERT_TRUE(made);
    EXPECT_TRUE(Near(made->GetTransform().Position(), {5, 5, 0}));
    EXPECT_EQ(made->GetTransform().Parent(), &_parent->GetTransform());
    EXPECT_TRUE(failed);
}

TEST_F(TemplateHelpersTest, LocalPositionTakenThroughItsOwnTransform) {
    Engine::Ref<Engine::GameObject> a = Engine::GameObject::Create("a", &_parent->GetTransform());
    // Parent (1, 2) plus local (1, 0) puts a at (2, 2). The conversion applies the local offset
    // once more, which is why x ends at 3.
    a->GetTransform().SetLocalPosition({1, 0, 0});
    Engine::Ref<Engine::GameObject> b = Engine::GameObject::Create("b");
    b->GetTransform().SetPosition({0, 2, 0});
    // a's origin is at (2, 2); its local position (1, 0) taken through a lands at (3, 2), which is (3, 0) from b.
    EXPECT_TRUE(Near(Utility::ConvertTransformToTransformSpaceAR(a->GetTransform(), b->GetTransform()), {3, 0, 0}));
}

TEST_F(TemplateHelpersTest, AsyncLoadsGiveTheAssetOrNullAndAwaitersRunTheirLatestContinuation) {
    auto request = Engine::Resources::LoadAsync<Config::SkillAsset>("Config/SKill/突刺");
    auto awaiter = GameUtility::ExtensionsResources::GetAwaiter(request);
    // No frame has run since the request was made, so it is still pending here.
    EXPECT_FALSE(awaiter->IsCompleted());
    int first = 0, second = 0;
    // An awaiter holds one continuation: the second call replaces the first, so the counts end at
    // 0 and 1.
    awaiter->OnCompleted([&] { ++first; });
    awaiter->OnCompleted([&] { ++second; });

    Engine::Ref<Config::SkillAsset> skill;
    Engine::Ref<Config::CardConfig> mistyped;
    Engine::Ref<Config::CardConfig> missing;
    auto run = [&]() -> Engine::Routine {
        auto a = GameUtility::ExtensionsResources::LoadResourcesAsync<Config::SkillAsset>("Config/SKill/突刺");
        skill = co_await a;
        // A path that holds another type, like a missing path, ends the wait with null. Template
        // creation differs, as it throws for an unknown name.
        auto b = GameUtility::ExtensionsResources::LoadResourcesAsync<Config::CardConfig>("Config/SKill/突刺");
        mistyped = co_await b;
        auto c = GameUtility::ExtensionsResources::LoadResourcesAsync<Config::CardConfig>("Config/Card/没有");
        missing = co_await c;
    };
    Engine::Scheduler::StartFree(run());
    for (int frame = 0; frame < 6; ++frame) Engine::Application::RunFrame();
    EXPECT_TRUE(awaiter->IsCompleted());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->id, "突刺");
    EXPECT_FALSE(mistyped);
    EXPECT_FALSE(missing);
}
