#include <memory>

#include <SDL.h>

#include "Engine/Core/Application.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Text.h"
#include "Script/Data/DataManager.h"
#include "Tests/Engine/UI/GoldenImage.h"
#include "Tests/Script/UI/Common/WidgetFixture.h"
#include "UI/Common/CardInfoPanel.h"
#include "UI/Common/ConfirmPanel.h"
#include "UI/Common/DetailsInfoPanel.h"

namespace {

// The shipped popups drawn by the software renderer on a phone screen of 540x960.
class PopupGoldenTest : public WidgetTest::WidgetFixture {
protected:
    void SetUp() override {
        if (Engine::Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
        WidgetFixture::SetUp();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        Engine::Screen::SetSize(540, 960);
        canvas->AddComponent<Engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        Layout();
    }
    SDL_Surface* Draw() {
        // Two frames let the card face's sprites arrive.
        Engine::Application::RunFrame();
        Engine::Application::RunFrame();
        _backend = Engine::SdlRenderBackend::Software(Engine::Screen::Width(), Engine::Screen::Height());
        Engine::SceneRenderer::PrepareFrame();
        Engine::SceneRenderer::Render(*_backend);
        return _backend->Target();
    }
    std::unique_ptr<Engine::SdlRenderBackend> _backend;
};

TEST_F(PopupGoldenTest, ConfirmPopupUnderAButton) {
    Engine::RectTransform& asker = Hit("asker", Manager::UILayer::GetTipLayer().GetTransform(), {320, 110}, {0, 300});
    auto label = Rect("text", asker, {320, 110}).GetGameObject().AddComponent<Engine::Text>();
    label->text = "购买";
    label->fontSize = 44;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    Layout();
    ConfirmPanel::Show(asker, nullptr);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "confirm-popup"));
}

TEST_F(PopupGoldenTest, CardPopupOfAnOwnedCard) {
    CardInfoPanel::Show(Manager::DataManager::GetCardInfo("劈砍"), true);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "card-popup"));
}

TEST_F(PopupGoldenTest, GlossaryPopup) {
    DetailsInfoPanel::Show();
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "glossary-popup"));
}

} // namespace
