#include "GoldenImage.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/DemoScreen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"

#include <SDL.h>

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

TEST_F(GoldenTest, PanelWithChineseText) {
    auto canvas = Canvas(540, 280);
    DemoScreen::CreatePanel(canvas->GetTransform(), {0, 0}, {960, 460}, "战斗说明",
                            "每回合开始时获得<color=#C0392B>1</color>点能量。拖动卡牌到战场上方的使用线以上，"
                            "松手即可施放技能。");
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "panel-chinese-text"));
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
