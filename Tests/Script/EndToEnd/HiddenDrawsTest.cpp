/*
 * Draws one prepared frame twice with the software renderer, once with hidden draws skipped and
 * once without, and requires equal pixels and at least one skipped draw. DrawBothWays makes the
 * pair of surfaces and SamePixels compares them. The menu tests feed them page after page, and the
 * battle test feeds them from a callback inside a headless run. Both go through the same two
 * portrait screen sizes.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "Engine/Platform/Display.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Headless/BattleRun.h"
#include "Tests/Script/UI/MenuScene.h"

namespace {

const std::pair<int, int> PhoneSizes[] = {{540, 960}, {1080, 1920}};

// The frame as drawn with and without leaving out hidden draws, at the current screen size.
struct TwoPictures {
    SDL_Surface* withSkips = nullptr;
    SDL_Surface* withoutSkips = nullptr;
    int skipped = 0;
};

// The two backends are static and own the surfaces, so the returned pointers stay valid only until
// the next call replaces the backends.
TwoPictures DrawBothWays() {
    static std::unique_ptr<Engine::SdlRenderBackend> culled, full;
    culled = Engine::SdlRenderBackend::Software(Engine::Screen::Width(), Engine::Screen::Height());
    full = Engine::SdlRenderBackend::Software(Engine::Screen::Width(), Engine::Screen::Height());
    // Garbage underneath, so a skipped draw that was not really hidden shows as a difference.
    SDL_FillRect(culled->Target(), nullptr, 0xFF00FFFFu);
    // This fill differs from the one above, so a pixel that neither render covers also fails the
    // comparison.
    SDL_FillRect(full->Target(), nullptr, 0x00FF00FFu);
    // Prepared once for both renders; a second preparation between them could bring in differences
    // that have nothing to do with skipping.
    Engine::SceneRenderer::PrepareFrame();
    Engine::SceneRenderer::SetSkipHiddenDraws(false);
    Engine::SceneRenderer::Render(*full);
    // The skipping render goes last, so the count read below follows it and skipping stays
    // switched on afterwards.
    Engine::SceneRenderer::SetSkipHiddenDraws(true);
    Engine::SceneRenderer::Render(*culled);
    return {culled->Target(), full->Target(), Engine::SceneRenderer::HiddenDrawsSkipped()};
}

::testing::AssertionResult SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return ::testing::AssertionFailure() << "nothing to compare";
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by pitch because a surface may pad them. Only the w * 4 bytes of real
        // pixels are compared, which assumes four bytes per pixel.
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        if (std::memcmp(rowA, rowB, std::size_t(a->w) * 4) != 0) {
            // The scan needs no bound, since the row is known to differ. If byte 41 is the first
            // to differ, x stops at 10.
            int x = 0;
            while (std::memcmp(rowA + x * 4, rowB + x * 4, 4) == 0) ++x;
            return ::testing::AssertionFailure() << "first difference at " << x << "," << y;
        }
    }
    return ::testing::AssertionSuccess();
}

// Menu pages drawn by the software renderer: leaving out what later opaque draws cover changes
// no pixel, and some draws are in fact left out.
class HiddenDrawsMenuTest : public GameTest::MenuSceneTest {
protected:
    void SetUp() override {
        if (Engine::Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
        MenuSceneTest::SetUp();
        OpenMenu();
    }
    void ExpectSamePictures(const std::string& page) {
        for (auto [width, height] : PhoneSizes) {
            Engine::Screen::SetSize(width, height);
            Frames(20);
            const TwoPictures pictures = DrawBothWays();
            EXPECT_TRUE(SamePixels(pictures.withSkips, pictures.withoutSkips)) << page << " at " << width << "x" << height;
            // With nothing skipped the two pictures would match trivially, so the count has to be
            // above zero.
            EXPECT_GT(pictures.skipped, 0) << page << " at " << width << "x" << height;
        }
    }
};

TEST_F(HiddenDrawsMenuTest, EveryPageLooksTheSame) {
    ExpectSamePictures("level page");
    Click(Entry(0).Find("foldout-off")->GetGameObject());
    ExpectSamePictures("level page with an open entry");
    for (const char* tab : {"0", "1"}) {
        Click(std::string("UI/tabs/") + tab);
        ExpectSamePictures(std::string("page of tab ") + tab);
    }
    menu->ShowBattlePanel(true);
    ExpectSamePictures("battle page");
}

// A battle mid-fight on the shipped scene, with floating numbers, fighters and the hand.
TEST(HiddenDrawsBattleTest, BattleFramesLookTheSame) {
    if (Engine::Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
    const auto folder = std::filesystem::temp_directory_path() / ("cardgame-hidden-draws-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    for (auto [width, height] : PhoneSizes) {
        Engine::Screen::SetSize(width, height);
        Manager::BattleRunSettings settings;
        settings.level = 1;
        settings.seed = 1;
        settings.dataDir = folder.string();
        settings.resources = CARDGAME_RESOURCES;
        // At 50 frames a second, frame 600 falls at 12 seconds, so the run must last slightly
        // longer to reach the last compared frame.
        settings.maxSeconds = 12.02;
        int compared = 0;
        settings.beforeFrame = [&](long long frame) {
            if (frame != 30 && frame != 300 && frame != 600) return;
            const TwoPictures pictures = DrawBothWays();
            EXPECT_TRUE(SamePixels(pictures.withSkips, pictures.withoutSkips)) << "frame " << frame << " at " << width;
            EXPECT_GT(pictures.skipped, 0) << "frame " << frame << " at " << width;
            ++compared;
        };
        Manager::HeadlessBattle::Run(settings);
        // The checks in the callback prove nothing if it never reaches them, so the three
        // comparisons are counted.
        EXPECT_EQ(compared, 3);
        // Removed between sizes too, so the second battle does not start from files left by the
        // first.
        std::filesystem::remove_all(folder);
    }
    Manager::ResetGameState();
}

} // namespace
