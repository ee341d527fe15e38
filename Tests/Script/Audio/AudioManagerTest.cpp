/*
 * Plays sounds through the audio manager on a headless engine and checks what reaches a recording
 * backend, which logs commands instead of making noise. The tests read results in three places:
 * the recorded commands, the manager's pool of sound entries and the stored preferences. Time
 * moves only when Frames is called, so a clip ends, its entry frees and its callback runs at a
 * frame the test chooses. The manager reads its settings as it is created, so a test that changes
 * the stored ones resets the world and fetches the instance again.
 */
#include <algorithm>

#include "Tests/Script/HeadlessEngine.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Platform/Files.h"
#include "Engine/Resources/SceneManager.h"
#include "Script/Audio/AudioManager.h"
#include "Script/Audio/AudioPlayer.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using Engine::AudioCommand;
using Manager::AudioManager;
using Manager::PlayParams;
using Manager::SoundType;

class AudioTest : public GameDataTest {
protected:
    // The recording backend goes in after the engine has started and before a test first asks for
    // the manager, so the record covers the manager's whole life.
    void SetUp() override {
        GameDataTest::SetUp();
        GameTest::StartHeadlessEngine();
        _backend = GameTest::InstallRecordingAudio();
    }
    void TearDown() override {
        // Callbacks given to Play capture locals of the test body by reference, and those are gone
        // by now. Pending work is dropped before the base fixture is taken down.
        Engine::Scheduler::Reset();
        GameDataTest::TearDown();
    }
    // Audio time and game frames advance together, 1/60 s each.
    void Frames(int count) {
        // The backend moves first, so a clip that ends in this step is already over when the
        // frame's waits look at it. Swapped, a callback could come one frame later.
        for (int i = 0; i < count; ++i) {
            _backend->Update(1.0f / 60.0f);
            Engine::Application::RunFrame();
        }
    }
    // Returns copies in the order they were recorded, so the result stays valid after ClearRecord.
    std::vector<AudioCommand> Commands(AudioCommand::Kind kind) const {
        std::vector<AudioCommand> found;
        for (const AudioCommand& command : _backend->Record())
            if (command.kind == kind) found.push_back(command);
        return found;
    }
    Engine::NullAudioBackend* _backend = nullptr;
};

// The first play puts the UI clip in the cache under "button", and the effect play then gets that
// same clip. At 1/60 s a frame, 4 frames are 0.067 s and both voices still sound; 8 frames are
// 0.133 s, past the 0.1 s of the UI clip but far short of the 0.3 s the effect's own clip would
// need.
TEST_F(AudioTest, ClipCacheIsKeyedByNameAloneAcrossTypes) {
    AudioManager* audio = AudioManager::Instance();
    audio->Play(PlayParams(SoundType::UI, "button", false, nullptr));
    audio->Play(PlayParams(SoundType::Effect, "button", false, nullptr));
    ASSERT_EQ(Commands(AudioCommand::Kind::Play).size(), 2u);
    EXPECT_NE(AudioManager::soundClipDict().at("button")->Path().find("Audio/UI"), std::string::npos);
    // The UI clip lasts 0.1 s, the effect clip of that name 0.3 s: both voices end together.
    Frames(4);
    EXPECT_TRUE(audio->Pool()[1]->IsUseing());
    Frames(4);
    EXPECT_FALSE(audio->Pool()[0]->IsUseing());
    EXPECT_FALSE(audio->Pool()[1]->IsUseing());
}

// The empty pool shows that a failed lookup leaves no entry behind, not even an idle one.
TEST_F(AudioTest, MissingClipIsLoggedAndNothingPlays) {
    Engine::LogCapture log;
    AudioManager::Instance()->Play(PlayParams(SoundType::Effect, "没有", false, nullptr));
    EXPECT_TRUE(log.Contains("Resource中不存在该资源,请检查音频资源---Audio/Effect/没有", Engine::LogLevel::Error));
    EXPECT_TRUE(Commands(AudioCommand::Kind::Play).empty());
    EXPECT_TRUE(AudioManager::Instance()->Pool().empty());
}

TEST_F(AudioTest, BurstGrowsThePoolAndItShrinksBackToPoolCountWithCallbacks) {
    AudioManager* audio = AudioManager::Instance();
    int ended = 0;
    // Eleven sounds at once need eleven entries, one above the count the pool falls back to. None
    // can be shared, since no frame runs between the plays.
    for (int i = 0; i < 11; ++i) audio->Play(PlayParams(SoundType::Effect, "hit", false, [&] { ++ended; }));
    EXPECT_EQ(audio->Pool().size(), 11u);
    Frames(10);
    EXPECT_EQ(ended, 11);
    EXPECT_EQ(audio->Pool().size(), 10u);
    // Idle entries are taken again before new ones are made.
    audio->Play(PlayParams(SoundType::UI, "button", false, nullptr));
    EXPECT_EQ(audio->Pool().size(), 10u);
}

// An entry's type is set when it is first made and decides which later switches reach it, while
// volume and mute for a play come from the type in the request. Both rules are checked on a single
// entry made for UI and then reused for an effect.
TEST_F(AudioTest, ReusedSourceKeepsItsTypeButEachPlayUsesTheRequestedSettings) {
    AudioManager* audio = AudioManager::Instance();
    audio->Play(PlayParams(SoundType::UI, "button", false, nullptr));
    // Ten frames let the 0.1 s clip end, so the next play finds an idle entry.
    Frames(10);
    audio->SetSwitch(SoundType::UI);  // UI muted from now on
    _backend->ClearRecord();
    audio->Play(PlayParams(SoundType::Effect, "hit", true, nullptr));
    ASSERT_EQ(audio->Pool().size(), 1u);
    EXPECT_EQ(audio->Pool()[0]->Type_(), SoundType::UI);
    std::vector<AudioCommand> plays = Commands(AudioCommand::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f) << "played with the effect's settings, not muted";
    _backend->ClearRecord();
    // The effect is audibly looping in the only entry, yet this switch sends no volume command
    // because the entry still counts as UI. The UI switch below unmutes that type and does reach
    // it.
    audio->SetSwitch(SoundType::Effect);
    EXPECT_TRUE(Commands(AudioCommand::Kind::Volume).empty()) << "an entry recorded as UI is not touched";
    audio->SetSwitch(SoundType::UI);
    std::vector<AudioCommand> volumes = Commands(AudioCommand::Kind::Volume);
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 1.0f);
}

// Entries 0 and 2 match the UI stop and entry 1 is the effect, which has to survive it. The count
// therefore goes 0, 2, 3: nothing while looping, two after the first stop and one more after the
// second.
TEST_F(AudioTest, StopEndsEveryMatchingEntryAndRunsTheirCallbacks) {
    AudioManager* audio = AudioManager::Instance();
    int ended = 0;
    audio->Play(PlayParams(SoundType::UI, "button", true, [&] { ++ended; }));
    audio->Play(PlayParams(SoundType::Effect, "hit", true, [&] { ++ended; }));
    audio->Play(PlayParams(SoundType::UI, "button", true, [&] { ++ended; }));
    Frames(30);
    EXPECT_EQ(ended, 0) << "looping sounds hold their entries";
    audio->Stop(SoundType::UI, "button");
    EXPECT_EQ(ended, 0) << "the callbacks run once the waits see the entries free";
    Frames(1);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(audio->Pool()[1]->IsUseing());
    audio->Pause(SoundType::Effect, "hit");
    Frames(5);
    EXPECT_TRUE(audio->Pool()[1]->IsUseing()) << "a paused sound keeps its entry";
    audio->Resume(SoundType::Effect, "hit");
    audio->Stop(SoundType::Effect, "hit");
    Frames(1);
    EXPECT_EQ(ended, 3);
}

// Creating the manager writes no mute key; the first switch does. Each switch flips the state,
// stored as 1 for muted and 0 for not.
TEST_F(AudioTest, MuteAndVolumePersistUnderTheirPreferenceKeys) {
    AudioManager* audio = AudioManager::Instance();
    EXPECT_FALSE(Engine::Preferences::HasKey("BGMIsMute"));
    audio->SetSwitch(SoundType::BGM);
    EXPECT_EQ(Engine::Preferences::GetInt("BGMIsMute"), 1);
    EXPECT_TRUE(AudioManager::soundMuteStateDict()[SoundType::BGM]);
    audio->SetSwitch(SoundType::BGM);
    EXPECT_EQ(Engine::Preferences::GetInt("BGMIsMute"), 0);
    EXPECT_FALSE(audio->MusicSource()->mute());
    audio->SetVolume(SoundType::UI, 0.5f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("UIVolume"), 0.5f);
    // Left muted on purpose, so that the restart below has a stored mute to read.
    audio->SetSwitch(SoundType::Effect);

    // A restart reads the stored settings back.
    Engine::World::Reset();
    Engine::Preferences::Reload();
    audio = AudioManager::Instance();
    EXPECT_TRUE(AudioManager::soundMuteStateDict()[SoundType::Effect]);
    // This volume was never set, so it comes back as the full default.
    EXPECT_FLOAT_EQ(AudioManager::soundVolumeDict()[SoundType::BGM], 1.0f);
    _backend->ClearRecord();
    audio->Play(PlayParams(SoundType::UI, "button", false, nullptr));
    audio->Play(PlayParams(SoundType::Effect, "hit", false, nullptr));
    std::vector<AudioCommand> plays = Commands(AudioCommand::Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    // Mute plays at volume 0, whereas the UI sound before it plays at its stored 0.5.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.0f) << "muted";
}

TEST_F(AudioTest, AVolumeOfAnyNumberKindIsReadAndAnythingElseIsTheFullVolume) {
    const std::string path = Engine::Paths::PreferencesFile();
    ASSERT_TRUE(Engine::Files::CreateDirectories(Engine::Paths::DataDir()));
    // The three values are a whole number, a string and a null. The file has to be in place before
    // the reload, and the reload before the manager is created.
    ASSERT_TRUE(Engine::Files::WriteAtomic(path, R"({"BGMVolume":0,"UIVolume":"0.3","EffectVolume":null})"));
    Engine::World::Reset();
    Engine::Preferences::Reload();
    AudioManager::Instance();
    EXPECT_FLOAT_EQ(AudioManager::soundVolumeDict()[SoundType::BGM], 0.0f) << "a whole 0 is a volume like 0.0";
    EXPECT_FLOAT_EQ(AudioManager::soundVolumeDict()[SoundType::UI], 1.0f) << "a string is no volume: full, not silent";
    EXPECT_FLOAT_EQ(AudioManager::soundVolumeDict()[SoundType::Effect], 1.0f);
}

// The scene event is raised by hand with plain scene objects, so no scene is loaded. The record is
// not cleared in this test, which is why the later counts cover both changes.
TEST_F(AudioTest, EachSceneChangeStoresMusicVolumeAndLoopsTheScenesTrack) {
    Engine::Ref<Manager::AudioPlayer> player =
        Engine::GameObject::Create("AudioPlayer")->AddComponent<Manager::AudioPlayer>();
    Engine::Scene start("Start", 0), battle("Battle", 2), menu("Main", 1);
    auto& changed = Engine::SceneManager::activeSceneChanged();
    changed.Invoke(start, battle);
    Frames(2);
    EXPECT_EQ(player->currBgm, "battle");
    EXPECT_EQ(_backend->MusicClip(), "battle");
    EXPECT_FLOAT_EQ(_backend->MusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("BGMVolume"), 0.8f);
    changed.Invoke(battle, battle);
    EXPECT_EQ(Commands(AudioCommand::Kind::StopMusic).size(), 0u) << "the same scene again changes nothing";

    // The scene change has to override this 0.3: the main track below starts at 0.8 again.
    AudioManager::Instance()->SetVolume(SoundType::BGM, 0.3f);
    changed.Invoke(battle, menu);
    Frames(2);
    // The first change stopped nothing, as the zero count above shows; only the move from battle
    // to menu adds a stop. Entry 0 of the music list is the battle track, entry 1 the main one.
    EXPECT_EQ(Commands(AudioCommand::Kind::StopMusic).size(), 1u);
    std::vector<AudioCommand> music = Commands(AudioCommand::Kind::PlayMusic);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[1].clip, "main");
    EXPECT_TRUE(music[1].loop);
    EXPECT_FLOAT_EQ(music[1].volume, 0.8f);
}

TEST_F(AudioTest, ListenerIsCachedElseFoundOnTheManagerElseAdded) {
    AudioManager* audio = AudioManager::Instance();
    Engine::GameObject& object = audio->GetGameObject();
    ASSERT_TRUE(object.GetComponents<Engine::AudioListener>().empty());

    // None yet: one is added to the manager's object, and the next call returns that same one.
    Engine::AudioListener* added = audio->AudioListener();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(object.GetComponents<Engine::AudioListener>().size(), 1u);
    EXPECT_EQ(audio->AudioListener(), added);
    EXPECT_EQ(object.GetComponents<Engine::AudioListener>().size(), 1u);

    // The cached one is gone: the listener already on the object serves, nothing new is added.
    Engine::Ref<Engine::AudioListener> other = object.AddComponent<Engine::AudioListener>();
    // Two listeners sit on the object until this call. The final count of 1 then proves that the
    // remaining one was taken and no third was added.
    Engine::Destroy(added);
    EXPECT_EQ(audio->AudioListener(), other.Get());
    EXPECT_EQ(object.GetComponents<Engine::AudioListener>().size(), 1u);
}
