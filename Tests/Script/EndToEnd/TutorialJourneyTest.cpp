/*
 * Taps through the seven tutorial steps of the first battle, lets the automatic player finish the
 * fight, and checks that a second start goes to the menu. Shown polls for the step on screen. Each
 * step is checked for pausing and placement before the tap that ends it, since the tap may destroy
 * the panel.
 */
#include <vector>

#include "Tests/Script/SceneFixture.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Core/GameState.h"
#include "Script/UI/UILayer.h"
#include "Script/UI/Battle/EndPanel.h"
#include "Script/UI/Tutorial/TutorialPanle.h"

namespace {

using Data::TutorialType;

// A first-time player in the shipped game, headless, tapping with injected pointer events.
class TutorialJourneyTest : public GameTest::ShippedSceneTest {
protected:
    static void PressStart() {
        ASSERT_TRUE(Engine::SceneManager::LoadScene(GameUtility::GameState::StartScene));
        Frames(2);
        Click("UI/start");
    }
    // The newest child of the confirm layer, or null when the layer is missing or empty or its top
    // child is another kind of panel.
    static TutorialPanle* Shown() {
        auto& layers = Manager::UILayer::layers();
        auto found = layers.find("ConfirmLayer");
        if (found == layers.end() || !found->second || found->second->Children().empty()) return nullptr;
        return dynamic_cast<TutorialPanle*>(found->second->Children().back().Get());
    }
};

TEST_F(TutorialJourneyTest, AFirstTimePlayerIsGuidedThroughTheFirstBattleAndComesBackToTheMenu) {
    PressStart();
    ASSERT_TRUE(RunUntilScene("Battle"));
    Frames(1);
    Engine::Ref<Engine::GameObject> banner = Engine::GameObject::Find("UI/tutorial-open");
    EXPECT_TRUE(banner) << "the battle shows it is the tutorial";

    std::vector<TutorialType> finished;
    // The frame limit ends the loop if a step never appears, and the count check after it then
    // fails.
    for (int frame = 0; frame < 1500 && finished.size() < 7; ++frame) {
        TutorialPanle* step = Shown();
        // Until a step is placed its corners are not final, so measuring or tapping it would be
        // too early.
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
            // Compares the bubble's lower edge with the catcher's upper edge, allowing 0.01 for
            // rounding.
            EXPECT_NEAR(bubble.WorldCorners()[0].y, catcher.WorldCorners()[1].y, 0.01f) << step->info->text;
        }
        // Recorded before the click, because step must not be read once the tap has finished it.
        finished.push_back(step->info->type);
        // A step with a target is finished by tapping its catcher, and one without by tapping its
        // text.
        Click(targeted ? step->mask->GetGameObject() : step->contentText->GetGameObject());
        ASSERT_NE(Shown(), step) << "a tap finishes the step";
    }
    ASSERT_EQ(finished.size(), 7u);
    // The steps must come in the order of the enum from 1 to 7, so finished[0] is TutorialType(1).
    for (int i = 0; i < 7; ++i) EXPECT_EQ(finished[i], TutorialType(i + 1));
    EXPECT_FALSE(Battle::SceneVariants::IsPause());

    Manager::AutoPlayer player;
    // 9000 frames are three minutes at 50 frames a second.
    for (int frame = 0; frame < 9000 && EndPanel::Shown().empty(); ++frame) {
        player.Step();
        Frames(1);
    }
    ASSERT_EQ(EndPanel::Shown().size(), 1u);
    EXPECT_TRUE(EndPanel::Shown().front()) << "the tutorial battle is won";
    // Zero taps by the automatic player means that no tutorial step was left over after the seven
    // tapped above.
    EXPECT_EQ(player.TutorialTaps(), 0);

    Restart();
    PressStart();
    // After the restart the same button must leave the level at -1 and lead to the menu, not into
    // the tutorial again.
    EXPECT_EQ(GameUtility::GameState::level, -1) << "no battle is chosen";
    EXPECT_TRUE(RunUntilScene("Main"));
}

} // namespace
