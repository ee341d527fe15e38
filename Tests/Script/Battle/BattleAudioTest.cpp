/*
 * Checks how a battle sound travels from the effect call to the audio backend, with a recording
 * backend in place of real output. PlayEffect leaves two traces for the tests to compare: the
 * requested names in BattleAudio::Played and the backend's command record, which Plays narrows
 * down to play commands. The played list is shared static state, so it is cleared both before and
 * after a test.
 */
#include <memory>
#include <vector>
#include "Tests/Script/HeadlessEngine.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Scheduler.h"
#include "Tests/Script/GameFixture.h"

using Battle::BattleAudio;
using Engine::AudioCommand;

class BattleAudioTest : public GameTest::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        GameTest::StartHeadlessEngine();
        _backend = GameTest::InstallRecordingAudio();
        BattleAudio::Played().clear();
    }
    void TearDown() override {
        Engine::Scheduler::Reset();
        BattleAudio::Played().clear();
        GameDataTest::TearDown();
    }
    std::vector<AudioCommand> Plays() const {
        std::vector<AudioCommand> found;
        for (const AudioCommand& command : _backend->Record())
            if (command.kind == AudioCommand::Kind::Play) found.push_back(command);
        return found;
    }
    Engine::NullAudioBackend* _backend = nullptr;
};

TEST_F(BattleAudioTest, EffectSoundReachesTheBackendOnceAndUnlooped) {
    BattleAudio::PlayEffect("hit");
    ASSERT_EQ(Plays().size(), 1u);
    // Taken as a copy because Plays returns a temporary vector; a reference to its front element
    // would dangle after this statement.
    const AudioCommand played = Plays().front();
    EXPECT_EQ(played.clip, "hit");
    EXPECT_FALSE(played.loop);
    EXPECT_EQ(BattleAudio::Played(), std::vector<std::string>{"hit"});
}

TEST_F(BattleAudioTest, MissingClipIsLoggedPlaysNothingAndIsStillRecorded) {
    Engine::LogCapture log;
    BattleAudio::PlayEffect("没有这个");
    EXPECT_TRUE(log.Contains("Resource中不存在该资源,请检查音频资源---Audio/Effect/没有这个", Engine::LogLevel::Error));
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(BattleAudio::Played(), std::vector<std::string>{"没有这个"});
}
