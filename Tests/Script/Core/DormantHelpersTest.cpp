/*
 * Exercises the core helpers: paths, logging, files, the state machine, line geometry,
 * serialization, timeouts, the blackboard and others. The tests stand alone and mostly compare
 * return values, captured log entries or a journal. Those that need the data folder or engine
 * objects use the GameDataTest fixture; the plain ones need no set-up. Time-based tests drive
 * frames or fixed steps by hand, so they do not depend on real time passing.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include "Engine/Core/Application.h"
#include "Engine/Core/Scheduler.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Core/Blackboard.h"
#include "Script/Core/ClearStage.h"
#include "Script/Core/FSMachine.h"
#include "Script/Core/Geometry.h"
#include "Script/Core/Serializer.h"
#include "Script/Core/Utility.h"
#include "Script/Core/UtilityHelper.h"
#include "Script/Data/MiscConfigs.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using GameUtility::UtilityHelper;

class DormantHelpersTest : public GameDataTest {};

TEST_F(DormantHelpersTest, PathAndNameHelpers) {
    Engine::LogCapture log;
    EXPECT_EQ(UtilityHelper::GetFileName("a/b/c.txt", true), "c");
    EXPECT_EQ(UtilityHelper::GetFileName("a/b/c.txt", false), "c.txt");
    // A path without a folder part is a failure, reported by an empty result and an error in the
    // log and not by an exception.
    EXPECT_EQ(UtilityHelper::GetFileName("c.txt", false), "");
    EXPECT_TRUE(log.Contains("获取文件名称失败", Engine::LogLevel::Error));
    // Only the last suffix goes, and the dot in the folder name is left alone. RemoveNameClone, in
    // contrast, strips repeated marks.
    EXPECT_EQ(UtilityHelper::RemoveSuffix("a/b.c/d.tar.gz"), "a/b.c/d.tar");
    EXPECT_EQ(UtilityHelper::RemoveNameClone("卡(Clone)(Clone)"), "卡");
    // A path outside Assets comes back unchanged; one inside must survive the trip to the other
    // form and back.
    EXPECT_EQ(UtilityHelper::ConvertToObsPath("Other/x"), "Other/x");
    EXPECT_EQ(UtilityHelper::ConverToRelativePath(UtilityHelper::ConvertToObsPath("Assets/x/y")), "Assets/x/y");
}

TEST_F(DormantHelpersTest, ColouredLogAndVectorThreshold) {
    Engine::LogCapture log;
    UtilityHelper::Log("提示", GameUtility::LogColor::RED);
    UtilityHelper::Log("plain");
    EXPECT_TRUE(log.Contains("<color=#FF0000>提示</color>", Engine::LogLevel::Log));
    EXPECT_TRUE(log.Contains("plain", Engine::LogLevel::Log));
    EXPECT_EQ(UtilityHelper::GetColor(GameUtility::LogColor::BLACK), "<color=#000000>{0}</color>");
    // Each axis is compared on its own, and exactly 0.03 still counts as unchanged. The length of
    // this difference is about 0.042, so a test on the distance would give the opposite answer.
    EXPECT_FALSE(UtilityHelper::CheckVector3Changed({0, 0, 0}, {0.03f, -0.03f, 0}));
    EXPECT_TRUE(UtilityHelper::CheckVector3Changed({0, 0, 0}, {0, 0, 0.031f}));
    // The z values 9 and -9 are ignored, which leaves the 3-4-5 triangle.
    EXPECT_FLOAT_EQ(UtilityHelper::CalcDistanceInXYAxis({0, 0, 9}, {3, 4, -9}), 5);
}

TEST_F(DormantHelpersTest, FilesCopyHashAndSize) {
    std::filesystem::path from = _folder / "from";
    Write((from / "a.txt").string(), "abc");
    Write((from / "sub" / "b.txt").string(), "");
    UtilityHelper::CopyFolder(from.string(), (_folder / "to").string());
    EXPECT_EQ(Read((_folder / "to" / "a.txt").string()), "abc");
    EXPECT_TRUE(Exists((_folder / "to" / "sub" / "b.txt").string()));
    EXPECT_EQ(UtilityHelper::CalcMD5((from / "a.txt").string()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(UtilityHelper::CalcMD5((from / "sub" / "b.txt").string()), "d41d8cd98f00b204e9800998ecf8427e");
    // MD5 works in blocks of 64 bytes, so 1000 bytes cover the path through many blocks with a
    // partial one at the end, which "abc" and the empty file do not reach.
    Write((from / "long.txt").string(), std::string(1000, 'x'));
    EXPECT_EQ(UtilityHelper::CalcMD5((from / "long.txt").string()), "398533d48111e9f664b1f64cb10c4b63");
    EXPECT_EQ(UtilityHelper::GetFileSize((from / "long.txt").string()), 1000);
    // One path does not exist and the other is a folder; both must throw instead of giving a
    // digest of nothing.
    for (const std::filesystem::path& unreadable : {from / "none", from / "sub"}) {
        try {
            UtilityHelper::CalcMD5(unreadable.string());
            ADD_FAILURE() << unreadable << " gave a digest";
        } catch (const std::runtime_error& e) {
            // rfind returns 0 when the message starts with this prefix; what follows it is left
            // open.
            EXPECT_EQ(std::string(e.what()).rfind("GetMD5HashFromFile() fail,error:", 0), 0u) << e.what();
        }
    }
    Engine::LogCapture log;
    // A missing source is logged, and the target folder must not be left behind.
    UtilityHelper::CopyFolder((from / "none").string(), (_folder / "x").string());
    EXPECT_TRUE(log.Contains("拷贝文件失败：文件不存在(", Engine::LogLevel::Error));
    EXPECT_FALSE(Exists((_folder / "x").string()));
}

namespace {
// Writes each callback into a shared journal, so a test can compare the order of calls across
// several states. The journal is held by reference and must outlive the states.
struct NamedState : GameUtility::FSMState {
    NamedState(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void OnEnter() override { journal.push_back(name + ".enter"); }
    void OnExit() override { journal.push_back(name + ".exit"); }
    void OnUpdate() override { journal.push_back(name + ".update"); }
    std::string name;
    std::vector<std::string>& journal;
};
} // namespace

TEST(StateMachine, PushAndPopSwitchTheTop) {
    std::vector<std::string> journal;
    GameUtility::FSMachine<NamedState> machine;
    // Pop and Update on an empty machine do nothing: the journal compared below starts with
    // A.enter.
    machine.Pop();
    machine.Update();
    machine.Push(std::make_shared<NamedState>("A", journal));
    machine.Push(std::make_shared<NamedState>("B", journal));
    machine.Update();
    machine.Pop();
    // Pushing B exits A before B enters, the update reaches the top alone, and popping B enters A
    // again.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.update", "B.exit", "A.enter"}));
    machine.Push(std::make_shared<NamedState>("C", journal));
    // A lies below C at this point; it is removed and C stays current.
    machine.ClearStateWithoutTop();
    ASSERT_EQ(machine.StateStack.size(), 1u);
    EXPECT_EQ(machine.CurrentState()->name, "C");
}

TEST(BoardGeometry, SegmentsCrossOrTouch) {
    using GameUtility::Line;
    struct Case { std::vector<glm::vec2> a, b; bool cross; };
    // In the last case both ends of the second segment lie above the line through the first, at x
    // = 0 and at x = 0.4, so they cannot meet.
    const Case cases[] = {
        {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true},
        {{{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}, true},   // touching ends
        {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, false},  // collinear apart
        {{{0, 0}, {1, 1}}, {{0, 1}, {0.4f, 0.9f}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Line(c.a).Cross(Line(c.b)), c.cross);
    Line line(std::vector<glm::vec2>{{3, 1}, {1, 5}});
    EXPECT_EQ(line.LeftPoint(), glm::vec2(1, 5));
    // Top is the point with the smaller y, here 1 against 5, and bottom the one with the larger: y
    // grows downwards in these helpers.
    EXPECT_EQ(line.TopPoint(), glm::vec2(3, 1));
    EXPECT_EQ(line.RightPoint(), glm::vec2(3, 1));
    EXPECT_EQ(line.BottomPoint(), glm::vec2(1, 5));
    // Ties: left and top keep the first point, right and bottom take the second.
    Line flat(std::vector<glm::vec2>{{1, 7}, {4, 7}});
    Line upright(std::vector<glm::vec2>{{6, 0}, {6, 3}});
    EXPECT_EQ(upright.LeftPoint(), glm::vec2(6, 0));
    EXPECT_EQ(upright.RightPoint(), glm::vec2(6, 3));
    EXPECT_EQ(flat.TopPoint(), glm::vec2(1, 7));
    EXPECT_EQ(flat.BottomPoint(), glm::vec2(4, 7));
    // With a single point given, the second end stays at the origin.
    EXPECT_EQ(Line(std::vector<glm::vec2>{{4, 4}}).point[1], glm::vec2(0, 0));
}

TEST_F(DormantHelpersTest, SerializerRoundTripsKnownTypesOnly) {
    Config::SystemConfig config;
    config.qteTime = 3.5f;
    config.ServerURL = "";
    std::vector<unsigned char> bytes = GameUtility::Serializer::InstanceDataToMemory(config);
    std::unique_ptr<Engine::Object> back = GameUtility::Serializer::MemoryToInstanceData(bytes);
    // The serializer hands back the base type; the cast gives null if the bytes did not restore a
    // SystemConfig.
    auto* read = dynamic_cast<Config::SystemConfig*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->qteTime, 3.5f);
    // Declared inside the test, so the serializer cannot know it. Both directions refuse an
    // unknown type with invalid_argument.
    struct Unknown : Engine::Object {};
    EXPECT_THROW(GameUtility::Serializer::InstanceDataToMemory(Unknown()), std::invalid_argument);
    std::string bogus = R"({"type":"Nothing","fields":{}})";
    EXPECT_THROW(GameUtility::Serializer::MemoryToInstanceData({bogus.begin(), bogus.end()}), std::invalid_argument);
}

TEST_F(DormantHelpersTest, TimeoutCallsBackOnTheMainThreadAfterItsInterval) {
    Engine::Scheduler::Reset();
    Engine::Application::Reset();
    // Each frame advances the clock by 0.01, so the 50 millisecond timeout is due after about five
    // frames. Four frames are too few and eight are enough, which keeps the checks clear of
    // rounding at the boundary.
    Engine::Application::SetHeadless(true, 0.01f);
    // A default thread id belongs to no thread, so the comparison below cannot pass unless the
    // callback ran.
    std::thread::id caller;
    int calls = 0;
    GameUtility::Utility::Timeout(50, [&] {
        ++calls;
        caller = std::this_thread::get_id();
    });
    for (int frame = 0; frame < 4; ++frame) Engine::Application::RunFrame();
    EXPECT_EQ(calls, 0);
    for (int frame = 0; frame < 4; ++frame) Engine::Application::RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(caller, std::this_thread::get_id());
    // Twice the interval again, to show that the callback is not repeated.
    for (int frame = 0; frame < 10; ++frame) Engine::Application::RunFrame();
    EXPECT_EQ(calls, 1);
    Engine::Scheduler::Reset();
}

TEST(ClearStageRecord, PropertiesNameLevelResultAndCards) {
    GameUtility::Vex::Event::ClearStage record(
        3, true, {std::make_shared<Data::CardInfo>("突刺", 2), std::make_shared<Data::CardInfo>("格挡", 1)});
    EXPECT_EQ(record.properties.at("#level").Get<int>(), 3);
    EXPECT_TRUE(record.properties.at("#isWin").Get<bool>());
    // Each card is written as id-level, joined by commas with none at the end.
    EXPECT_EQ(record.properties.at("#cards").Get<std::string>(), "突刺-2,格挡-1");
}

TEST(SetClassHelper, ReportsWhetherTheReferenceChanged) {
    Config::SystemConfig first, second;
    Engine::Ref<Config::SystemConfig> slot;
    // Null over null is no change, and neither is setting the same object again; clearing a filled
    // slot is one.
    EXPECT_FALSE(UtilityHelper::SetClass(slot, nullptr));
    EXPECT_TRUE(UtilityHelper::SetClass(slot, &first));
    EXPECT_FALSE(UtilityHelper::SetClass(slot, &first));
    EXPECT_TRUE(UtilityHelper::SetClass(slot, &second));
    EXPECT_EQ(slot.Get(), &second);
    EXPECT_TRUE(UtilityHelper::SetClass(slot, nullptr));
    EXPECT_FALSE(slot);
    Config::CardConfig other;
    // An object of another type is refused with an exception and not stored as null.
    EXPECT_THROW(UtilityHelper::SetClass(slot, &other), std::bad_cast);
}

TEST_F(DormantHelpersTest, BlackboardCommandsCountDownOnlyWhileTheBattleRuns) {
    Engine::Ref<GameUtility::Blackboard> board = Engine::GameObject::Create("Blackboard")->AddComponent<GameUtility::Blackboard>();
    // The first command is addressed to two executors and is found under both keys; the second
    // expires on the first running step.
    board->commands = {{{"ai", "hud"}, 1, Engine::Any(7)}, {{"hud"}, 0, Engine::Any()}};
    EXPECT_EQ(board->GetCommandsByExecutorKey("hud").size(), 2u);
    EXPECT_EQ(board->GetCommandsByExecutorKey("ai").size(), 1u);
    Engine::World::RunPendingStarts();
    Battle::SceneVariants::IsPause(true);
    Engine::World::RunFixedUpdate();
    EXPECT_EQ(board->commands.size(), 2u) << "paused";
    Battle::SceneVariants::IsPause(false);
    Engine::World::RunFixedUpdate();
    // In one step the command at 0 is removed, while the one at 1 drops to 0 and stays. Removal is
    // thus decided by the value before the countdown.
    ASSERT_EQ(board->commands.size(), 1u);
    EXPECT_EQ(board->commands[0].tick, 0);
    Engine::World::RunFixedUpdate();
    EXPECT_TRUE(board->commands.empty()) << "a command with tick 1 lives through two steps";
}
