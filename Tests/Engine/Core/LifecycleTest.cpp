/*
 * Drives the World through hand-made frames and checks which component hooks run, in which order,
 * for objects that are created, switched off, destroyed or moved between scenes. Recorder
 * components append entries of the form tag.Hook to one shared journal; a test acts, takes the
 * journal and compares it with the expected list. Destruction is checked in two stages: handles go
 * absent at once, and World::FlushDestroyed, the last phase of a frame, frees the memory. The
 * journal is emptied between steps so that a check covers just the latest action.
 */
#include "Tests/Engine/Core/WorldFixture.h"

#include "Engine/Core/Reflection.h"

#include <random>
#include <stdexcept>

using namespace Engine;
using EngineTest::Recorder;

namespace {

class LifecycleTest : public EngineTest::WorldTest {
protected:
    // The journal is reached through a static call and outlives a test, so entries left by an
    // earlier one must go.
    void SetUp() override {
        WorldTest::SetUp();
        Recorder::Journal().clear();
    }
    // Hands over the entries and leaves the journal empty, so the next check sees just what
    // happened since this call.
    std::vector<std::string> TakeJournal() { return std::exchange(Recorder::Journal(), {}); }
    // The engine's frame phases without time: starts, one fixed step, update, late update, cleanup.
    void Frame() {
        World::RunPendingStarts();
        World::RunFixedUpdate();
        // A second pass, so that components added in the fixed step get their Start before their
        // first Update.
        World::RunPendingStarts();
        World::RunUpdate();
        World::RunLateUpdate();
        World::FlushDestroyed();
    }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableBeforeAddReturnsStartBeforeFirstSteps) {
    Ref<GameObject> object = GameObject::Create("a");
    object->AddComponent<Recorder>();
    EXPECT_EQ(TakeJournal(), (Journal{"r.Awake", "r.OnEnable"}));
    Frame();
    Frame();
    // Two frames but one Start: it is not repeated.
    EXPECT_EQ(TakeJournal(), (Journal{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate", "r.FixedUpdate",
                                      "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without the flag a new Recorder would be added every frame.
            if (done) return;
            done = true;
            GetGameObject().AddComponent<Recorder>()->tag = "late";
        }
    };
    Ref<GameObject> object = GameObject::Create("a");
    object->AddComponent<Spawner>();
    Frame();
    // No LateUpdate appears either, although that phase came after the add: a component is not
    // stepped before its Start.
    EXPECT_EQ(TakeJournal(), (Journal{"r.Awake", "r.OnEnable"}));  // tag is set after Awake returns
    Frame();
    EXPECT_EQ(TakeJournal(), (Journal{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingDisablesTheSubtreeAndInactiveObjectsWaitForAwake) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child", &parent->GetTransform());
    child->AddComponent<Recorder>()->tag = "child";
    Frame();
    TakeJournal();

    parent->SetActive(false);
    EXPECT_EQ(TakeJournal(), (Journal{"child.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    Frame();
    EXPECT_TRUE(TakeJournal().empty()) << "an inactive object is not stepped";

    // A component added to an inactive object waits for its first activation to wake.
    auto late = child->AddComponent<Recorder>();
    // Set before Awake this time, which is why the wake-up below is recorded under late and not r.
    late->tag = "late";
    EXPECT_TRUE(TakeJournal().empty());
    parent->SetActive(true);
    // child has been awake since it was added and is just enabled again; late wakes first.
    EXPECT_EQ(TakeJournal(), (Journal{"child.OnEnable", "late.Awake", "late.OnEnable"}));
    Frame();
    EXPECT_EQ(TakeJournal(), (Journal{"late.Start", "child.FixedUpdate", "late.FixedUpdate", "child.Update",
                                      "late.Update", "child.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotEnabledOrStepped) {
    Ref<GameObject> object = GameObject::Create("a");
    auto recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    Frame();
    EXPECT_EQ(TakeJournal(), (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    recorder->SetEnabled(true);
    Frame();
    // Start was held back while the component was disabled and comes in its first enabled frame.
    EXPECT_EQ(TakeJournal(), (Journal{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceFreesAtEndOfFrameAndIsHarmlessTwice) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child", &parent->GetTransform());
    Ref<Recorder> recorder = child->AddComponent<Recorder>();
    // Shared ownership keeps this record readable after the child itself is freed, which is how
    // the test can see the moment of freeing.
    std::shared_ptr<ObjectLife> life = child->Life();
    Frame();
    TakeJournal();

    Destroy(parent);
    EXPECT_EQ(TakeJournal(), (Journal{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(parent, Ref<GameObject>()) << "absent handles compare equal";
    EXPECT_FALSE(GameObject::Find("child"));
    EXPECT_NE(life->object, nullptr) << "memory stays until the end of the frame";

    Destroy(parent);
    Destroy(child);
    Destroy(recorder);
    EXPECT_TRUE(TakeJournal().empty());
    World::FlushDestroyed();
    EXPECT_EQ(life->object, nullptr);
    EXPECT_EQ(World::ObjectCount(), 0);
}

// Objects and lone components destroyed all through the lists (first, last, neighbours, one by
// another's Update), over several frames: the flush leaves exactly the living, still in creation order.
TEST_F(LifecycleTest, FlushingScatteredDestroysLeavesTheLivingSteppingInOrder) {
    // Destroys its victim in every Update; after the first time the handle is absent and the call
    // has no effect.
    struct Killer : Component {
        Ref<Component> victim;
        void Update() override { Destroy(victim); }
    };
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Recorder>> recorders;
    for (int i = 0; i < 12; ++i) {
        objects.push_back(GameObject::Create(std::to_string(i)));
        recorders.push_back(objects.back()->AddComponent<Recorder>());
        recorders.back()->tag = std::to_string(i);
    }
    objects[5]->AddComponent<Killer>()->victim = recorders[9];
    Frame();
    // Runs one frame and expects the phases one after another, with the given recorders in order
    // within each phase.
    auto expectStepping = [&](const std::vector<int>& living) {
        TakeJournal();
        Frame();
        Journal expected;
        for (const char* hook : {".FixedUpdate", ".Update", ".LateUpdate"})
            for (int i : living) expected.push_back(std::to_string(i) + hook);
        EXPECT_EQ(TakeJournal(), expected);
    };
    for (int i : {0, 3, 4, 11}) Destroy(objects[std::size_t(i)]);
    Destroy(recorders[7]);
    World::FlushDestroyed();
    // 12 objects less 0, 3, 4 and 11; object 7 lost its recorder but still counts.
    EXPECT_EQ(World::ObjectCount(), 8);
    expectStepping({1, 2, 5, 6, 8, 10});  // 9 went in the first frame's Update
    World::FlushDestroyed();  // nothing new to free
    Destroy(objects[1]);
    Destroy(objects[10]);
    expectStepping({2, 5, 6, 8});
    EXPECT_EQ(World::ObjectCount(), 6);
    // Objects 2, 5, 6, 7, 8 and 9 remain, of which 7 and 9 have no recorder.
    EXPECT_EQ(World::ComponentCount(), 6 + 4 + 1);  // transforms, recorders, the killer
}

TEST_F(LifecycleTest, WavesOfDestroysOverManyFramesKeepTheLivingSteppingInCreationOrder) {
    // Hundreds of objects over many frames, new ones arriving between the destroys and the oldest
    // mostly going first, as floating labels do: each flush frees a scattered set from long lists.
    std::mt19937 random(7);
    // Indexed by id and never shrunk, so an id stays valid as an index after its object is
    // destroyed; living holds the surviving ids in creation order.
    std::vector<Ref<GameObject>> objects;
    std::vector<int> living;
    auto make = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const int id = int(objects.size());
            objects.push_back(GameObject::Create(std::to_string(id)));
            objects.back()->AddComponent<Recorder>()->tag = std::to_string(id);
            living.push_back(id);
        }
    };
    make(300);
    Frame();
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<int> kept;
        for (std::size_t rank = 0; rank < living.size(); ++rank) {
            // The oldest fifth go with a chance of 60 in 100, the rest with 4; of 300 living,
            // ranks 0 to 59 count as old.
            const bool old = rank < living.size() / 5;
            if (std::uniform_int_distribution<int>(0, 99)(random) < (old ? 60 : 4))
                Destroy(objects[std::size_t(living[rank])]);
            else
                kept.push_back(living[rank]);
        }
        living = kept;
        make(frame % 3 == 0 ? 40 : 15);
        TakeJournal();
        Frame();
        Journal steps, expected;
        // Start entries of the newcomers are in the journal too and are filtered out. The leading
        // dot keeps .Update from matching .FixedUpdate.
        for (const std::string& entry : TakeJournal())
            if (entry.ends_with(".FixedUpdate") || entry.ends_with(".Update") || entry.ends_with(".LateUpdate"))
                steps.push_back(entry);
        for (const char* hook : {".FixedUpdate", ".Update", ".LateUpdate"})
            for (int id : living) expected.push_back(std::to_string(id) + hook);
        ASSERT_EQ(steps, expected) << "frame " << frame;
        // Exact because Frame ends with a flush, so the destroyed no longer count.
        ASSERT_EQ(World::ObjectCount(), int(living.size()));
        std::vector<std::string> found;
        for (const Ref<Recorder>& recorder : World::FindObjectsOfType<Recorder>()) found.push_back(recorder->tag);
        std::vector<std::string> names;
        for (int id : living) names.push_back(std::to_string(id));
        ASSERT_EQ(found, names) << "frame " << frame;
    }
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Ref<GameObject> object = GameObject::Create("a");
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    Destroy(recorder);
    EXPECT_FALSE(recorder);
    // Gone from lookups before the flush.
    EXPECT_FALSE(object->GetComponent<Recorder>());
    World::FlushDestroyed();
    EXPECT_TRUE(object);
    EXPECT_EQ(object->Components().size(), 1u);

    LogCapture log;
    Destroy(Ref<Transform>(&object->GetTransform()));
    EXPECT_TRUE(object) << "a transform goes only with its object";
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(LifecycleTest, ThrowingHookEndsOnlyThatCallbackAndNamesItsOrigin) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("broken rule"); }
    };
    Ref<GameObject> first = GameObject::Create("first");
    // On the object created first, so its throw comes before the Recorder's Update, which must
    // still run.
    first->AddComponent<Faulty>();
    Ref<GameObject> second = GameObject::Create("second");
    second->AddComponent<Recorder>();
    LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains("Update on 'first': broken rule", LogLevel::Error));
    EXPECT_EQ(TakeJournal(), (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, PersistentRootSurvivesUnloadOfTheActiveScene) {
    Ref<GameObject> kept = GameObject::Create("kept");
    Ref<GameObject> child = GameObject::Create("child", &kept->GetTransform());
    Ref<GameObject> dropped = GameObject::Create("dropped");
    DontDestroyOnLoad(*child);  // moves its root with it

    Scene& next = World::CreateScene("next", 1);
    World::SetActiveScene(next);
    World::RunScene(next);
    // dropped never moved, so it still names the original scene, while kept and child have left
    // it.
    World::UnloadScene(*dropped->GetScene());
    World::FlushDestroyed();
    EXPECT_FALSE(dropped);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetScene(), &World::PersistentScene());
    EXPECT_EQ(child->GetScene(), &World::PersistentScene());
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("child"), child);
}

} // namespace
