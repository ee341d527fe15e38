#pragma once
#include <SDL.h>

#include "Engine/Core/Application.h"
#include "Engine/Render/Font.h"
#include "Engine/UI/CanvasScaler.h"
#include "Tests/Engine/UI/GoldenImage.h"
#include "Tests/Script/UI/Common/WidgetFixture.h"

namespace WidgetTest {

// The shipped content drawn by the software renderer on a phone screen of 540x960, the screen
// canvas scaled from the reference 1080x1920.
class PhoneGoldenFixture : public WidgetFixture {
protected:
    void SetUp() override {
        if (Engine::Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
        WidgetFixture::SetUp();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        Engine::Screen::SetSize(540, 960);
        canvas->AddComponent<Engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        Layout();
    }
    // Runs the frames first (sprites arriving, panels placing themselves), then draws one.
    SDL_Surface* Draw(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Application::RunFrame();
        return UiTest::DrawScreen();
    }
};

} // namespace WidgetTest
