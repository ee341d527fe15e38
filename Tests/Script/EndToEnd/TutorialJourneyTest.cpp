#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <vector>
#include "Battle/SceneVariants.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Presentation.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Tween/TweenManager.h"
#include "Headless/AutoPlayer.h"
#include "Headless/GameReset.h"
#include "Script/Core/GameState.h"
#include "Script/UI/UILayer.h"
#include "UI/EndPanel.h"
#include "UI/Tutorial/TutorialPanle.h"

namespace {

using Data::TutorialType;

// A first-time player in the shipped game, headless, tapping with injected pointer events.
class TutorialJourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() / ("cardgame-journey-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        Boot();
    }
    void TearDown() override {
        Engine::Presentation::Stop();
        Manager::ResetGameState();
        Engine::Paths::SetDataDir("");
        std::filesystem::remove_all(_folder);
    }

    // A fresh process on the same data folder.
    void Boot() {
        Manager::ResetGameState();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        Engine::Paths::SetDataDir(_folder.string());
        Engine::Preferences::Reload();
        Engine::Application::SetHeadless(true, 0.02f);
        Engine::Application::SetTweenHook([](float delta) { Engine::TweenManager::Update(delta); });
        Engine::PresentationSettings settings;
        settings.window.width = 540;
        settings.window.height = 960;
        std::string error;
        ASSERT_TRUE(Engine::Presentation::Start(settings, error)) << error;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
    }
    static void Tap(const Engine::GameObject& object) {
        const glm::vec2 at = Manager::AutoPlayer::ScreenCentre(object);
        Engine::Input::Push({Engine::PointerPhase::Down, 0, at});
        Frames(1);
        Engine::Input::Push({Engine::PointerPhase::Up, 0, at});
        Frames(1);
    }
    static bool RunUntilScene(const std::string& name) {
        for (int i = 0; i < 200 && Engine::SceneManager::ActiveSceneName() != name; ++i) Frames(1);
        return Engine::SceneManager::ActiveSceneName() == name;
    }
    static void PressStart() {
        ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
        Frames(2);
        Engine::Ref<Engine::GameObject> start = Engine::GameObject::Find("UI/start");
        ASSERT_TRUE(start);
        Tap(*start);
    }
    static TutorialPanle* Shown() {
        auto& layers = Manager::UILayer::layers();
        auto found = layers.find("ConfirmLayer");
        if (found == layers.end() || !found->second || found->second->Children().empty()) return nullptr;
        return dynamic_cast<TutorialPanle*>(found->second->Children().back().Get());
    }

    std::filesystem::path _folder;
};

TEST_F(TutorialJourneyTest, AFirstTimePlayerIsGuidedThroughTheFirstBattleAndComesBackToTheMenu) {
    PressStart();
    ASSERT_TRUE(RunUntilScene("Battle"));
    Frames(1);
    Engine::Ref<Engine::GameObject> banner = Engine::GameObject::Find("UI/tutorial-open");
    EXPECT_TRUE(banner) << "the battle shows it is the tutorial";

    std::vector<TutorialType> finished;
    for (int frame = 0; frame < 1500 && finished.size() < 7; ++frame) {
        TutorialPanle* step = Shown();
        if (!step || !step->Placed()) {
            Frames(1);
            continue;
        }
        EXPECT_EQ(Battle::SceneVariants::IsPause(), step->info->pauseGame) << "step " << finished.size() + 1;
        const bool targeted = step->mask->GetGameObject().ActiveInHierarchy();
        // The whole text is on the phone's screen, wherever the step puts it.
        const auto& bubble = dynamic_cast<const Engine::RectTransform&>(*step->contentText->GetTransform().Parent());
        for (const glm::vec3& corner : bubble.WorldCorners()) {
            EXPECT_GE(corner.x, 0.0f) << step->info->text;
            EXPECT_LE(corner.x, 540.0f) << step->info->text;
            EXPECT_GE(corner.y, 0.0f) << step->info->text;
            EXPECT_LE(corner.y, 960.0f) << step->info->text;
        }
        if (targeted) {
            // On this half-size screen too, the bubble sits right on top of the catcher.
            const auto& catcher = dynamic_cast<const Engine::RectTransform&>(step->mask->GetTransform());
            EXPECT_NEAR(bubble.WorldCorners()[0].y, catcher.WorldCorners()[1].y, 0.01f) << step->info->text;
        }
        finished.push_back(step->info->type);
        Tap(targeted ? step->mask->GetGameObject() : step->contentText->GetGameObject());
        ASSERT_NE(Shown(), step) << "a tap finishes the step";
    }
    ASSERT_EQ(finished.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(finished[i], TutorialType(i + 1));
    EXPECT_FALSE(Battle::SceneVariants::IsPause());

    Manager::AutoPlayer player;
    for (int frame = 0; frame < 9000 && EndPanel::Shown().empty(); ++frame) {
        player.Step();
        Frames(1);
    }
    ASSERT_EQ(EndPanel::Shown().size(), 1u);
    EXPECT_TRUE(EndPanel::Shown().front()) << "the tutorial battle is won";
    EXPECT_EQ(player.TutorialTaps(), 0);

    Engine::Presentation::Stop();
    Boot();
    PressStart();
    EXPECT_EQ(GameUtility::GameState::level, -1) << "no battle is chosen";
    EXPECT_TRUE(RunUntilScene("Main"));
}

} // namespace
