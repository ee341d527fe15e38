/*
 * Checks how a fighter sprite is tinted: the red and black blink of a dying fighter, the single
 * grey flash, and the timed highlight after a hit. The fixture starts a headless engine whose
 * frames last 0.05 s, puts two sprites on one material, and lets tests move time on by counting
 * frames. Expected colours therefore follow from frame counts. Results are read from the material
 * the renderer holds at that moment, since the component works on a material of its own rather
 * than on the shared one.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "Tests/Script/HeadlessEngine.h"
#include "Script/Battle/Unit/HurtFlash.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"

using Battle::HurtFlash;

namespace {

const Engine::Color kRed(0.3f, 0.0f, 0.0f, 1.0f);
const Engine::Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color kGrey(0.3f, 0.3f, 0.3f, 1.0f);
const Engine::Color kUnset(0.5f, 0.5f, 0.5f, 0.5f);

// Two fighter sprites sharing one material, as the template gives them; frames of 0.05 s.
class HurtFlashTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTest::StartHeadlessEngine(0.05f);
        shared = std::make_shared<Engine::Material>();
        // A colour that no blink or flash uses, so a material nobody has touched can be told from
        // one that was reset to black.
        shared->SetColor(HurtFlash::ColorProperty, kUnset);
        flash = MakeSprite("fighter");
        other = MakeSprite("other");
        Frames(1);
    }
    void TearDown() override {
        GameTest::StopHeadlessEngine();
    }
    Engine::Ref<HurtFlash> MakeSprite(const std::string& name) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::SpriteRenderer>()->material = shared;
        return object->AddComponent<HurtFlash>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
    }
    // The colour the fighter's renderer shows.
    Engine::Color Shown() const {
        // Goes through the renderer instead of the shared member, because the two may be different
        // materials by the time a test looks.
        return flash->GetComponent<Engine::SpriteRenderer>()->material->GetColor(HurtFlash::ColorProperty);
    }
    bool HurtShown() const {
        return flash->GetComponent<Engine::SpriteRenderer>()->material->IsKeywordEnabled(HurtFlash::HurtKeyword);
    }

    std::shared_ptr<Engine::Material> shared;
    Engine::Ref<HurtFlash> flash;
    Engine::Ref<HurtFlash> other;
};

TEST_F(HurtFlashTest, DyingBlinksRedAndBlackOnRealTimeUntilStopped) {
    Engine::Time::SetTimeScale(0.0f);  // a hit freeze does not hold the blink
    flash->Dying();
    std::vector<Engine::Color> seen{Shown()};
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        seen.push_back(Shown());
    }
    // The first entry is read straight after Dying, before a frame runs; the other eight follow
    // one frame each. Two equal entries in a row mean 0.1 s per colour.
    const std::vector<Engine::Color> expected{kRed, kRed, kBlack, kBlack, kRed, kRed, kBlack, kBlack, kRed};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(other->GetComponent<Engine::SpriteRenderer>()->material->GetColor(HurtFlash::ColorProperty), kUnset)
        << "each sprite blinks on its own material";

    flash->Dying();
    EXPECT_EQ(Shown(), kRed) << "a second Dying starts over";
    flash->StopDying();
    // Four frames are one whole red and black cycle, after which a blink still running would be
    // red again, as the fifth entry above shows. Black here proves it has stopped.
    Frames(4);
    EXPECT_EQ(Shown(), kBlack);
    EXPECT_FALSE(flash->dying.IsRunning());
}

TEST_F(HurtFlashTest, StopDyingResetsOnlyAfterADyingWasStarted) {
    flash->StopDying();
    EXPECT_EQ(Shown(), kUnset) << "nothing to stop yet";
    flash->Dying();
    flash->StopDying();
    EXPECT_EQ(Shown(), kBlack);
    // Paints over the black by hand, so the next StopDying has something visible to reset.
    flash->GetComponent<Engine::SpriteRenderer>()->material->SetColor(HurtFlash::ColorProperty, kGrey);
    flash->StopDying();
    EXPECT_EQ(Shown(), kBlack) << "the stopped blink is remembered";
}

TEST_F(HurtFlashTest, FlashIsOneGreyBlink) {
    flash->Flash();
    EXPECT_EQ(Shown(), kGrey);
    Frames(1);
    EXPECT_EQ(Shown(), kGrey);
    // This makes 0.15 s since the flash, by which time the grey has gone. The four frames after it
    // show that it does not come back.
    Frames(2);
    EXPECT_EQ(Shown(), kBlack);
    Frames(4);
    EXPECT_EQ(Shown(), kBlack);
}

TEST_F(HurtFlashTest, TheRendererDrawsTheGlitterAndTheHitHighlightAsItsFlash) {
    // Bound before the blink starts, so the checks below hold only if the renderer keeps this same
    // material through Dying, StopDying and OnHit.
    const auto& material = *flash->GetComponent<Engine::SpriteRenderer>()->material;
    flash->Dying();
    EXPECT_FLOAT_EQ(material.GetFloat("_FlashAmount"), 1.0f);
    EXPECT_EQ(material.GetColor("_FlashColor"), kRed);
    flash->StopDying();
    EXPECT_FLOAT_EQ(material.GetFloat("_FlashAmount"), 0.0f) << "a black glitter adds nothing";
    flash->OnHit(0.2f);
    EXPECT_FLOAT_EQ(material.GetFloat("_FlashAmount"), 1.0f);
    EXPECT_GT(material.GetColor("_FlashColor").r, 0.0f) << "a hit lights the sprite up";
    Frames(20);
    EXPECT_FLOAT_EQ(material.GetFloat("_FlashAmount"), 0.0f) << "and the highlight ends with the hit";
}

TEST_F(HurtFlashTest, HitHighlightLastsItsRealTimeAndANewHitRestartsIt) {
    Engine::Time::SetTimeScale(0.0f);
    flash->OnHit(0.2f);
    Frames(3);
    EXPECT_TRUE(HurtShown());
    // The second hit comes 0.15 s into the first. Three frames later 0.30 s have passed, beyond
    // the first hit's end at 0.20 s but only 0.15 s into the second, which ends at 0.35 s.
    flash->OnHit(0.2f);
    Frames(3);
    EXPECT_TRUE(HurtShown()) << "the first hit's end does not cut the second";
    Frames(2);
    EXPECT_FALSE(HurtShown());
    EXPECT_FALSE(flash->hurtOn);

    flash->OnHit(0.2f);
    flash->Reset();
    EXPECT_FALSE(HurtShown());
}

} // namespace
