/*
 * Exercises loading by path: from a JSON file to a shared asset or a template, then to copies made
 * by Instantiate. Loaded objects are shared through a cache that UnloadAll empties, and a second
 * layer can keep parsed files beyond that. Failures give a null reference plus a logged reason
 * with the path of the bad field. Asynchronous requests are collected first and finished by the
 * next Application::RunFrame, which also resumes coroutines waiting on them.
 */
#include "Tests/Engine/Resources/ResourceFixture.h"

#include "Engine/Core/Instantiate.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace EngineTest;

namespace {

class ResourcesTest : public ResourceTest {};

TEST_F(ResourcesTest, PathsResolveCaseInsensitivelyToOneSharedObject) {
    Ref<TestSkill> alpha = Resources::Load<TestSkill>("Config/Skill/Alpha");
    ASSERT_TRUE(alpha);
    // Equality of the references means the same object, not equal contents; the change of cost
    // below relies on that.
    EXPECT_EQ(Resources::Load<TestSkill>("config/SKILL/alpha"), alpha);
    EXPECT_EQ(alpha->Name(), "Alpha");
    EXPECT_EQ(alpha->cost, 3);
    EXPECT_EQ(alpha->title, "突刺");
    EXPECT_EQ(alpha->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(alpha->kind, SkillKind::Magic);
    alpha->cost = 42;
    EXPECT_EQ(Resources::Load<TestSkill>("CONFIG/skill/Alpha")->cost, 42) << "every reader gets the one live object";

    Ref<TestSkill> beta = Resources::Load<TestSkill>("Config/Skill/Beta");
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->combo, alpha) << "asset references resolve to the shared asset";
    EXPECT_FALSE(Resources::Load<DeckAsset>("Config/Skill/Alpha")) << "an asset of another type is not returned";
}

// Kept parsed files are used again only while the file on disk still reads the same.
TEST_F(ResourcesTest, KeptParsedFilesFollowEditsMadeBetweenUnloads) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const auto root = std::filesystem::temp_directory_path() / ("cardgame-kept-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Config");
    // The stream is a temporary, so it is closed at the end of the statement and the text is on
    // disk before the next load.
    auto write = [&root](const char* name, const std::string& text) { std::ofstream(root / "Config" / name) << text; };
    write("Temp.json", R"({"type": "TestSkill", "fields": {"cost": 3}})");
    write("Shape.json", R"({"name": "first"})");
    Resources::SetRoot(root.string());
    Resources::KeepParsedFiles(true);
    ASSERT_EQ(Resources::Load<TestSkill>("Config/Temp")->cost, 3);
    ASSERT_EQ(Resources::Load<GameObject>("Config/Shape")->Name(), "first");

    // Without the unload, Load would hand back the live object and the file would not be looked at
    // again.
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Load<TestSkill>("Config/Temp")->cost, 3) << "read again from what was kept";
    // Both edits keep the file length: 3 becomes 7, and "first" and "other" have five letters. A
    // check by size alone would miss them and return the old contents.
    write("Temp.json", R"({"type": "TestSkill", "fields": {"cost": 7}})");
    write("Shape.json", R"({"name": "other"})");
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Load<TestSkill>("Config/Temp")->cost, 7) << "an edit of the same length";
    EXPECT_EQ(Resources::Load<GameObject>("Config/Shape")->Name(), "other");

    // Keeping is static state that outlives this test, so it is turned off here; TearDown restores
    // the root.
    Resources::KeepParsedFiles(false);
    std::filesystem::remove_all(root);
}

TEST_F(ResourcesTest, LoadAllListsAFolderInNameOrderSkippingBadFiles) {
    LogCapture log;
    std::vector<std::string> names;
    // The same folder holds the faulty files used in the next test. They are left out of the list
    // without ending it.
    for (const Ref<TestSkill>& skill : Resources::LoadAll<TestSkill>("config/skill")) names.push_back(skill->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_TRUE(Resources::LoadAll<TestSkill>("Config/Nothing").empty());
}

TEST_F(ResourcesTest, MissingAndMalformedFilesYieldNullAndSayWhatWasWrong) {
    struct Case {
        const char* path;
        std::vector<const char*> fragments;
    };
    // WrongKind expects two messages from one load: reading goes on after the first bad field, so
    // an author sees the faults of a file together.
    const Case cases[] = {
        {"Config/Skill/Broken", {"Config/Skill/Broken", "not valid JSON"}},
        {"Config/Skill/WrongKind", {"Config/Skill/WrongKind", "fields.cost: expected int, got string",
                                    "fields.levels[1]: expected int, got float"}},
        {"Config/Skill/Unknown", {"unknown asset type \"NoSuchType\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A capture per row keeps a message logged for an earlier path from satisfying a later
        // one.
        LogCapture log;
        EXPECT_FALSE(Resources::Load<TestSkill>(c.path));
        for (const char* fragment : c.fragments) EXPECT_TRUE(log.Contains(fragment, LogLevel::Error)) << fragment;
    }
    LogCapture log;
    EXPECT_FALSE(Resources::Load<TestSkill>("Config/Skill/Gamma"));
    EXPECT_FALSE(Resources::Load<GameObject>("Prefabs/Nothing"));
    EXPECT_TRUE(log.Contains("Prefabs/Nothing"));
    EXPECT_FALSE(Resources::Load<GameObject>("Prefabs/BadRef"));
    EXPECT_TRUE(log.Contains("components[0].fields.hits: expected int, got string"));
    EXPECT_TRUE(log.Contains("components[0].fields.body: nothing of the wanted kind at the path \"Nowhere\""));
    // The template with bad references fails after its object tree has been described, so this
    // guards against half-built objects staying in the world.
    EXPECT_EQ(World::ObjectCount(), 0) << "a failed template leaves nothing behind";
}

TEST_F(ResourcesTest, NestedTemplatesAreCopiedWithTheirOverrides) {
    Ref<GameObject> squad = Resources::Load<GameObject>("Prefabs/Squad");
    ASSERT_TRUE(squad);
    // The copy is examined, not the loaded template, so these checks cover both building the
    // nested parts and cloning them.
    Ref<GameObject> copy = Instantiate(*squad);
    Transform* left = copy->GetTransform().Find("Left");
    Transform* right = copy->GetTransform().Find("Right");
    ASSERT_TRUE(left && right);
    Ref<TestUnitView> leftView = left->GetGameObject().GetComponent<TestUnitView>();
    Ref<TestUnitView> rightView = right->GetGameObject().GetComponent<TestUnitView>();
    EXPECT_EQ(leftView->hits, 7);
    EXPECT_EQ(rightView->hits, 9);
    EXPECT_EQ(right->LocalPosition(), glm::vec3(-1, 2, 0)) << "an override replaces only the keys it names";
    EXPECT_FALSE(left->Find("Body/Bar")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(right->Find("Body/Bar")->GetGameObject().ActiveSelf());
    // Left and Right must each refer to the Body below themselves. A reference copied as it stands
    // would lead back into the template.
    EXPECT_EQ(rightView->body.Get(), &right->Find("Body")->GetGameObject()) << "nested references point into their copy";
    EXPECT_EQ(leftView->body.Get(), &left->Find("Body")->GetGameObject());
}

TEST_F(ResourcesTest, LoadAsyncCompletesInRequestOrderAtTheNextFrame) {
    std::vector<std::string> order;
    auto first = Resources::LoadAsync<TestSkill>("Config/Skill/beta");
    auto second = Resources::LoadAsync<TestSkill>("Config/Skill/Alpha");
    auto missing = Resources::LoadAsync<TestSkill>("Config/Skill/Gamma");
    // The handlers are added before a frame has run, while the requests are still open. They
    // record the path as it was requested, including its letter case.
    for (auto& request : {first, second, missing})
        request->completed.Add([&order](AsyncOperation& op) { order.push_back(static_cast<ResourceRequest&>(op).Path()); });
    EXPECT_FALSE(first->isDone());

    // The coroutine writes to a member through this, so the waiter objects have to live until it
    // has finished; as locals of the test they outlast the frame below.
    struct Waiter {
        std::string got = "pending";
        // Taking the pointer by value makes the coroutine hold its own share of the request while
        // it is suspended.
        Routine Await(std::shared_ptr<ResourceRequest> request) {
            co_await request;
            Ref<TestSkill> skill = request->Asset<TestSkill>();
            got = skill ? skill->Name() : "null";
        }
    } waiter, nothing;
    Scheduler::StartFree(waiter.Await(second));
    Scheduler::StartFree(nothing.Await(missing));

    // One frame finishes the three requests. The missing file completes as well, with a null
    // asset, so its waiter is resumed and not left hanging.
    Application::RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"Config/Skill/beta", "Config/Skill/Alpha", "Config/Skill/Gamma"}));
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(first->Asset<TestSkill>()->Name(), "beta");
    EXPECT_EQ(waiter.got, "Alpha");
    EXPECT_EQ(nothing.got, "null");
}

} // namespace
