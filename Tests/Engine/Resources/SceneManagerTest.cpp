/*
 * Checks switching between scenes chosen by build index, both at once and over frames. An
 * asynchronous load prepares the new scene beside the old one, waits for permission to activate,
 * then swaps them within one frame. Application::RunFrame drives that progress, so nothing moves
 * between calls. A load that fails leaves the active scene and its objects in place.
 */
#include "Tests/Engine/Resources/ResourceFixture.h"

using namespace Engine;
using namespace EngineTest;

namespace {

class SceneManagerTest : public ResourceTest {};

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercentThenSwitchesKeepingThePersistentRoot) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    Ref<GameObject> camp = GameObject::Find("Camp");
    ASSERT_TRUE(camp);
    Ref<GameObject> keeper = GameObject::Create("Keeper");
    // Keeper is created in the first scene and would go with it, as Camp does, without this call.
    DontDestroyOnLoad(*keeper);
    std::vector<std::string> changes;
    SceneManager::activeSceneChanged().Add(
        [&changes](const Scene& from, const Scene& to) { changes.push_back(from.Name() + ">" + to.Name()); });

    auto load = SceneManager::LoadSceneAsync(1);
    // Must be set before the first frame runs, or the load could activate.
    load->allowSceneActivation = false;
    for (int frame = 0; frame < 4; ++frame) Application::RunFrame();
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(camp) << "the old scene stays while activation is held";
    EXPECT_FALSE(GameObject::Find("Board")) << "the new scene's objects wait inactive";
    EXPECT_TRUE(changes.empty());

    load->allowSceneActivation = true;
    // The frame of the switch draws the new scene already started, never a bare one.
    std::vector<std::string> drawn;
    Application::SetRenderHook([&drawn] {
        // One RunFrame gives one entry in the list. Its "started" suffix shows that Start ran
        // before drawing in the frame of the switch.
        Ref<GameObject> shown = GameObject::Find("Hero");
        drawn.push_back(SceneManager::ActiveSceneName() + (shown && shown->GetComponent<TestUnitView>()->started ? " started" : " bare"));
    });
    Application::RunFrame();
    // The hook refers to a local vector, so it must be removed before the test returns.
    Application::SetRenderHook(nullptr);
    EXPECT_EQ(drawn, std::vector<std::string>{"Second started"});
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->Succeeded());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
    EXPECT_FALSE(camp);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(changes, std::vector<std::string>{"First>Second"});

    Ref<GameObject> hud = GameObject::Find("Hud");
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->GetComponent<TestUnitView>()->body, GameObject::Find("Board/Cell")) << "scene paths start at a root";
    Ref<GameObject> hero = GameObject::Find("Hero");
    ASSERT_TRUE(hero);
    // Awake saw 7 and not the default 0, so field values are applied before Awake runs.
    EXPECT_EQ(hero->GetComponent<TestUnitView>()->hitsSeenInAwake, 7);
}

TEST_F(SceneManagerTest, UnknownIndexOrBrokenSceneIsLoggedAndLeavesTheActiveScene) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    LogCapture log;
    auto load = SceneManager::LoadSceneAsync(7);
    Application::RunFrame();
    // Done and succeeded are separate: a failed load still finishes, so a waiter can go on.
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_TRUE(log.Contains("no scene with build index 7", LogLevel::Error));

    EXPECT_FALSE(SceneManager::LoadScene(2));
    EXPECT_TRUE(log.Contains("unknown component type \"NoSuchComponent\"", LogLevel::Error));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_TRUE(GameObject::Find("Camp"));
    EXPECT_FALSE(GameObject::Find("X"));
}

} // namespace
