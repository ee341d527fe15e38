#include "Tests/Engine/UI/GoldenImage.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Font.h"
#include "Engine/Platform/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/Button.h"
#include "Tests/Support/DemoScreen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

using namespace Engine;

namespace {

// Each golden is a small screen drawn by the software renderer at half the reference scale.
class GoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
        World::Reset();
        EventSystem::Reset();
    }
    void TearDown() override { World::Reset(); }

    Ref<GameObject> Canvas(int width, int height) {
        Screen::SetSize(width, height);
        return DemoScreen::CreateCanvas();
    }
    SDL_Surface* Draw() {
        _backend = SdlRenderBackend::Software(Screen::Width(), Screen::Height());
        SceneRenderer::PrepareFrame();
        SceneRenderer::Render(*_backend);
        return _backend->Target();
    }

private:
    std::unique_ptr<SdlRenderBackend> _backend;
};

const char* const kPanelText = "每回合开始时获得<color=#C0392B>1</color>点能量。拖动卡牌到战场上方的使用线以上，"
                               "松手即可施放技能。";

TEST_F(GoldenTest, PanelWithChineseText) {
    auto canvas = Canvas(540, 280);
    DemoScreen::CreatePanel(canvas->GetTransform(), {0, 0}, {960, 460}, "战斗说明", kPanelText);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "panel-chinese-text"));
}

// An owned copy of a golden image, or a failure naming it.
struct Golden {
    SDL_Surface* image = UiTest::LoadRgba(std::string(CARDGAME_FIXTURES) + "/Golden/panel-chinese-text.png");
    ~Golden() { SDL_FreeSurface(image); }
};

// One word of the panel's text changed ("卡牌" to "卡片"): too few pixels for the share of the whole
// image that may differ, but packed into the blocks the new glyph covers.
TEST_F(GoldenTest, AOneWordTextChangeFailsTheComparison) {
    Golden golden;
    ASSERT_TRUE(golden.image);
    auto canvas = Canvas(540, 280);
    std::string changed = kPanelText;
    changed.replace(changed.find("卡牌"), std::string("卡牌").size(), "卡片");
    DemoScreen::CreatePanel(canvas->GetTransform(), {0, 0}, {960, 460}, "战斗说明", changed);
    SDL_Surface* drawn = Draw();
    const UiTest::ImageDifference difference = UiTest::CompareImages(drawn, golden.image);
    EXPECT_GT(difference.changedPixels, 0);
    EXPECT_LT(difference.changedPixels, long(0.002 * drawn->w * drawn->h)) << "the whole-image share alone sees it";
    EXPECT_FALSE(difference.WithinNoise(drawn->w, drawn->h))
        << difference.changedPixels << " pixels, " << difference.worstBlockChanged << " in the worst block";
}

// Noise as a renderer's rounding makes it: every colour channel off by up to the channel tolerance,
// and a scattered pixel far off in one block of four. A 3 x 3 spot of such pixels fails.
TEST(GoldenComparison, RoundingNoisePassesAndASmallSpotDoesNot) {
    Golden golden;
    ASSERT_TRUE(golden.image) << "the panel golden is missing";
    SDL_Surface* noisy = SDL_ConvertSurfaceFormat(golden.image, SDL_PIXELFORMAT_RGBA32, 0);
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    auto pixel = [noisy](int x, int y) { return static_cast<std::uint8_t*>(noisy->pixels) + y * noisy->pitch + x * 4; };
    for (int y = 0; y < noisy->h; ++y)
        for (int x = 0; x < noisy->w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int shift = int(next() % 49) - 24;
                pixel(x, y)[c] = std::uint8_t(std::clamp(int(pixel(x, y)[c]) + shift, 0, 255));
            }
    constexpr int block = UiTest::ImageDifference::kBlockSize;
    for (int by = 0; by + block <= noisy->h; by += 2 * block)
        for (int bx = 0; bx + block <= noisy->w; bx += 2 * block) {
            std::uint8_t* p = pixel(bx + int(next() % block), by + int(next() % block));
            p[0] = p[0] < 128 ? 255 : 0;
        }
    const UiTest::ImageDifference noise = UiTest::CompareImages(noisy, golden.image);
    EXPECT_GT(noise.changedPixels, 0);
    EXPECT_TRUE(noise.WithinNoise(noisy->w, noisy->h)) << noise.worstBlockChanged << " in the worst block";

    for (int y = 2 * block + 3; y < 2 * block + 6; ++y)
        for (int x = 2 * block + 3; x < 2 * block + 6; ++x) pixel(x, y)[2] = pixel(x, y)[2] < 128 ? 255 : 0;
    const UiTest::ImageDifference spot = UiTest::CompareImages(noisy, golden.image);
    EXPECT_FALSE(spot.WithinNoise(noisy->w, noisy->h)) << spot.worstBlockChanged << " in the worst block";
    SDL_FreeSurface(noisy);
}

TEST_F(GoldenTest, NineSliceButtonPressedAndDisabled) {
    auto canvas = Canvas(540, 200);
    DemoScreen::CreateButton(canvas->GetTransform(), {-230, 80}, {300, 100}, "确定");
    auto wide = DemoScreen::CreateButton(canvas->GetTransform(), {150, 80}, {380, 160}, "开始游戏");
    auto disabled = DemoScreen::CreateButton(canvas->GetTransform(), {0, -110}, {900, 90}, "已锁定");
    disabled->SetInteractable(false);
    wide->GetGameObject().GetComponent<Image>()->flashAmount = 0.3f;
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "nine-slice-button"));
}

TEST_F(GoldenTest, ClippedScrollList) {
    auto canvas = Canvas(540, 400);
    auto scroll = DemoScreen::CreateScrollList(canvas->GetTransform(), {0, 0}, {900, 700}, 9);
    Draw();  // first layout gives the content its height
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "clipped-scroll-list"));
}

} // namespace
