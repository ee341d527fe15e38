#include "Engine/Render/Camera.h"
#include "Engine/UI/Image.h"
#include "Tests/Script/UI/Common/PhoneGoldenFixture.h"
#include "Script/UI/Tutorial/TutorialPanle.h"

namespace {

// The shipped tutorial panel on a phone screen of 540x960, over a board of three cards on a world
// canvas seen by the main camera, as the battle's display widgets are.
class TutorialGoldenTest : public WidgetTest::PhoneGoldenFixture {
protected:
    void SetUp() override {
        PhoneGoldenFixture::SetUp();
        if (IsSkipped()) return;
        auto eye = Engine::GameObject::Create("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        auto camera = eye->AddComponent<Engine::Camera>();
        camera->orthographicSize = 6.4f;
        camera->backgroundColor = Engine::Color(0.16f, 0.13f, 0.11f, 1.0f);
        camera->isMain = true;
        board = Engine::GameObject::CreateWith<Engine::RectTransform>("board");
        board->AddComponent<Engine::Canvas>()->renderMode = Engine::RenderMode::WorldSpace;
        AsRect(board->GetTransform()).SetSizeDelta({1080, 1920});
        // One board unit is one unit of the screen canvas, as the display widgets are sized.
        board->GetTransform().SetLocalScale({1.0f / 150.0f, 1.0f / 150.0f, 1.0f});
        hand = &Card("left-hand", {-320, -105}, {180, 250}, Engine::Color(0.3f, 0.45f, 0.8f, 1));
        Card("body", {0, -150}, {230, 310}, Engine::Color(0.8f, 0.75f, 0.6f, 1));
        Card("right-hand", {320, -105}, {180, 250}, Engine::Color(0.3f, 0.45f, 0.8f, 1));
        info.type = Data::TutorialType::义肢防御机制1;
        info.pauseGame = true;
        Layout();
    }
    static Engine::RectTransform& AsRect(Engine::Transform& transform) { return static_cast<Engine::RectTransform&>(transform); }
    Engine::RectTransform& Card(const std::string& name, glm::vec2 at, glm::vec2 size, Engine::Color color) {
        Engine::RectTransform& card = Hit(name, board->GetTransform(), size, at);
        card.GetGameObject().GetComponent<Engine::Image>()->color = color;
        return card;
    }
    // The step is placed at the end of the frame it opened in.
    SDL_Surface* Draw() { return PhoneGoldenFixture::Draw(1); }

    Engine::Ref<Engine::GameObject> board;
    Engine::RectTransform* hand = nullptr;
    Config::TutorialInfo info;
};

TEST_F(TutorialGoldenTest, AStepWithATargetLeavesAHoleOverItWithTheBubbleOnTop) {
    info.text = "义肢空闲时会自动格挡";
    // The guide widget of a fighter's display: its rectangle over the card, larger than the card.
    Engine::RectTransform& guide = Rect("Tutorial", *hand, {240, 300});
    TutorialPanle::Show(&info, &guide, nullptr);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "tutorial-targeted-step"));
}

TEST_F(TutorialGoldenTest, AStepWithoutATargetDimsTheWholeScreenUnderItsText) {
    info.text = "击败敌方身躯即可获胜，去试试吧！";
    TutorialPanle::Show(&info, nullptr, nullptr);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "tutorial-untargeted-step"));
}

} // namespace
