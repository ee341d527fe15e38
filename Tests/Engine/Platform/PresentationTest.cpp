/*
 * Runs the demo screen for a few frames without a window, feeds it a tap by script, and checks
 * that the button's label changed and a screenshot file appeared. The fixture resets the world,
 * application and input around the test because they are shared by the whole process. Presentation
 * has to start before the frames run, and it is stopped first in the teardown.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Presentation.h"
#include "Engine/UI/Button.h"
#include "Tests/Support/DemoScreen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;

namespace {

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Application::Reset();
        EventSystem::Reset();
        Input::Reset();
    }
    void TearDown() override {
        // Teardown also runs when an ASSERT ends the test early, so Presentation is stopped on
        // that path too.
        Presentation::Stop();
        Application::Reset();
        Input::Reset();
        World::Reset();
    }
};

TEST_F(PresentationTest, HeadlessRunDeliversInjectedTapsAndWritesTheScreenshot) {
    std::string shot = (std::filesystem::temp_directory_path() / "cardgame-presentation-test.png").string();
    // A picture left by an earlier run would make the final existence check pass without anything
    // being written.
    std::filesystem::remove(shot);
    PresentationSettings settings;
    settings.headless = true;
    settings.screenshotPath = shot;
    settings.screenshotFrame = 4;
    std::string error;
    ASSERT_TRUE(Presentation::Start(settings, error)) << error;
    Application::SetHeadless(true);

    auto canvas = DemoScreen::Build();
    auto button = canvas->GetComponentInChildren<Button>();
    ASSERT_TRUE(button);
    auto label = button->GetGameObject().GetComponentInChildren<Text>();
    // The demo's button sits 180 canvas units above the centre: 90 pixels on a 540x960 screen.
    Input::SetSequence({{2, {PointerPhase::Down, 0, {270, 570}}}, {3, {PointerPhase::Up, 0, {270, 570}}}});
    // The tap at (270, 570) is the centre (270, 480) plus 90, so pointer y grows upwards. It goes
    // down on frame 2 and up on frame 3, before the screenshot asked for at frame 4.
    Application::Run(4);

    EXPECT_EQ(label->text, "已点击 1 次");
    EXPECT_TRUE(Presentation::ScreenshotWritten());
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
}

} // namespace
