/*
 * Drives whole frames through Application and checks the order of their phases, how long routines
 * live and how many fixed steps run. Components and hooks write to the journal kept by Recorder,
 * which the tests compare with an expected list. Scheduler, Time, Application and the journal are
 * shared by all tests, so the fixture resets them before each one.
 */
#include "Tests/Engine/Core/WorldFixture.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"

using namespace Engine;
using EngineTest::Recorder;

namespace {

class ApplicationTest : public EngineTest::WorldTest {
protected:
    void SetUp() override {
        Scheduler::Reset();
        Time::Reset();
        Application::Reset();
        WorldTest::SetUp();
        Recorder::Journal().clear();
    }
    void TearDown() override {
        WorldTest::TearDown();
        Scheduler::Reset();
        Time::Reset();
        Application::Reset();
    }
    static void Note(std::string entry) { Recorder::Journal().push_back(std::move(entry)); }
};

// Logs its hooks and, from Start, a routine that notes each frame it resumes in.
struct Ticker : Component {
    void Start() override { StartCoroutine(Tick()); }
    void Update() override { Recorder::Journal().push_back("Update"); }
    void LateUpdate() override { Recorder::Journal().push_back("LateUpdate"); }
    Routine Tick() {
        // Never returns by itself, so it stops only when its owner is deactivated or destroyed.
        for (;;) {
            co_await WaitNextFrame();
            Recorder::Journal().push_back("routine");
        }
    }
};

TEST_F(ApplicationTest, FramePhasesRunInOrderAndRoutinesStopWithTheirOwner) {
    Ref<GameObject> object = GameObject::Create("ticker");
    object->AddComponent<Ticker>();
    Application::SetRenderHook([] { Note("render"); });
    Application::SetTweenHook([](float) { Note("tweens"); });
    // This frame includes Start, so its entries are dropped and the next frame shows the steady
    // order.
    Application::RunFrame();
    Recorder::Journal().clear();
    Application::RunFrame();
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"Update", "routine", "tweens", "LateUpdate", "render"}));

    object->SetActive(false);
    object->SetActive(true);
    Recorder::Journal().clear();
    Application::RunFrame();
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"Update", "tweens", "LateUpdate", "render"}))
        << "deactivation stopped the routine and Start does not run twice";
}

TEST_F(ApplicationTest, FreeTasksOutliveTheirCreatorOwnedOnesAndInvokesDoNot) {
    struct Spawner : Component {
        void Start() override {
            StartCoroutine(Mark("owned"));
            Scheduler::StartFree(Mark("free"));
            // Even with a delay of 0 it must not run within the first frame, as the expected
            // journal holds no such entry.
            Invoke([] { Recorder::Journal().push_back("invoke"); }, 0.0f);
        }
        // Static, with the tag taken by value: the free routine outlives the component, so it may
        // use nothing that belongs to it.
        static Routine Mark(std::string tag) {
            // Two waits keep both routines unfinished when the owner is destroyed after the first
            // frame.
            co_await WaitNextFrame();
            co_await WaitNextFrame();
            Recorder::Journal().push_back(tag);
        }
    };
    Ref<GameObject> object = GameObject::Create("spawner");
    object->AddComponent<Spawner>();
    Application::RunFrame();
    Destroy(object);
    for (int i = 0; i < 3; ++i) Application::RunFrame();
    EXPECT_EQ(Recorder::Journal(), std::vector<std::string>{"free"});
}

TEST_F(ApplicationTest, CountsFramesAndFixedStepsWithNoneWhileTimeIsStopped) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Ref<Stepper> stepper = GameObject::Create("s")->AddComponent<Stepper>();
    Application::SetHeadless(true, 0.04f);
    EXPECT_EQ(Application::Run(10), 10);
    // Ten frames of 0.04 s make 0.4 s, and 20 steps in that time means two steps of 0.02 s in each
    // frame.
    EXPECT_EQ(Application::FixedStepsRun(), 20);
    EXPECT_EQ(stepper->steps, 20);

    Time::SetTimeScale(0.0f);
    Application::Run(5);
    // The count carries on over separate runs, 10 + 5 = 15, and frames still pass while the time
    // scale is 0.
    EXPECT_EQ(Application::FramesRun(), 15);
    EXPECT_EQ(Application::FixedStepsRun(), 20);

    Time::SetTimeScale(1.0f);
    Application::Quit();
    EXPECT_EQ(Application::Run(5), 0) << "a quit run stops before the next frame";
}

} // namespace
