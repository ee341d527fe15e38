/*
 * Loads the sprites and sounds that the ContentPaths functions gather and checks that they exist
 * and have plausible sizes or lengths. Names come from rows, configs and source literals, so new
 * content is covered without editing the lists here. Lower bounds on the set sizes catch a
 * gathering step that has stopped finding names.
 */
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Script/Audio/AudioPlayer.h"
#include "Tests/Script/Content/ContentFixture.h"
#include "Tests/Script/Content/ContentPaths.h"

using namespace ContentTest;

namespace {

Engine::AudioClip* Clip(const std::string& path) { return Engine::Resources::Load<Engine::AudioClip>(path).Get(); }

} // namespace

TEST_F(ShippedContent, EverySpriteTheConfigsNameExists) {
    const std::set<std::string> sprites = FromConfigs().sprites;
    // Portraits and borders of every fighter, a face per card, the card kinds and the four ranks.
    ASSERT_GT(sprites.size(), 50u);
    for (const std::string& path : sprites) {
        Engine::Sprite* sprite = Engine::Resources::Load<Engine::Sprite>(path).Get();
        // Reported and skipped, so one run lists all missing sprites and the size check never
        // touches null.
        if (!sprite) {
            ADD_FAILURE() << "no sprite \"" << path << "\"";
            continue;
        }
        EXPECT_GE(sprite->SizeInPixels().x, 16.0f) << path;
    }
}

TEST_F(ShippedContent, EveryEffectSoundTheRowsConfigsAndScriptsPlayIsAShortClip) {
    std::set<std::string> names;
    // The three sources overlap; the set makes sure a shared clip is loaded and reported once.
    for (const NamedMedia& found : {FromDesignRows(), FromConfigs(), FromScriptLiterals()})
        names.insert(found.effectSounds.begin(), found.effectSounds.end());
    ASSERT_GT(names.size(), 30u);
    for (const std::string& name : names) {
        Engine::AudioClip* clip = Clip("Audio/Effect/" + name);
        if (!clip) {
            ADD_FAILURE() << "no clip \"" << name << "\"";
            continue;
        }
        EXPECT_GT(clip->Length(), 0.0f) << name;
        EXPECT_LE(clip->Length(), 3.0f) << name << " is too long for an effect";
    }
}

TEST_F(ShippedContent, InterfaceSoundsAndBothMusicTracksExist) {
    std::set<std::string> ui = FromScriptLiterals().uiSounds;
    EXPECT_TRUE(ui.count("胜利") && ui.count("失败")) << "the end panel's sounds are found in its code";
    ui.insert("button");  // every pressed cell and button plays it
    for (const std::string& name : ui) EXPECT_NE(Clip("Audio/UI/" + name), nullptr) << name;
    // Unlike the loops above, a missing track ends the test at once, because its length is read
    // next.
    for (const std::string& track : {Manager::AudioPlayer::BattleTrack, Manager::AudioPlayer::MenuTrack}) {
        Engine::AudioClip* music = Clip("Audio/BGM/" + track);
        ASSERT_NE(music, nullptr) << track;
        EXPECT_GE(music->Length(), 4.0f) << track << " loops too quickly";
    }
}
