/*
 * Fills the card face prefab from a CardInfo and checks its texts, its sprites and the cases where
 * it must stay as it was. Setup loads the sprites at once, while SetupAsync sets the texts at once
 * and lets the sprites arrive over later frames, which the tests run by hand.
 */
#include "Tests/Script/HeadlessEngine.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Scheduler.h"
#include "Script/UI/CardView.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using Manager::CardView;

class CardViewTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // The engine has to be running before the prefab is loaded and instantiated.
        GameTest::StartHeadlessEngine();
        _view = Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/card"))->GetComponent<CardView>();
    }
    void TearDown() override {
        // Queued work, such as sprite loads still on their way, is dropped before the game data
        // goes.
        Engine::Scheduler::Reset();
        GameDataTest::TearDown();
    }
    Engine::Ref<CardView> _view;
};

TEST_F(CardViewTest, SetupShowsNameCostAndTheThreeSprites) {
    auto card = std::make_shared<Data::CardInfo>("突刺", 2);
    _view->Setup(card);
    EXPECT_EQ(_view->cardInfo, card);
    EXPECT_EQ(_view->GetGameObject().Name(), "突刺");
    EXPECT_EQ(_view->nameText->text, "突刺");
    EXPECT_EQ(_view->powerText->text, "3");
    EXPECT_TRUE(_view->iconImg->sprite);
    EXPECT_TRUE(_view->typeImg->sprite);
    EXPECT_TRUE(_view->levelImg->sprite);
    EXPECT_EQ(CardView::TypePath(*card), "Icon/CardType/实招");
    // The level picks the rank icon, so level 2 gives a path ending in 2; the type icon goes by
    // the card's type.
    EXPECT_EQ(CardView::RankPath(*card), "Icon/CardRank/2");

    auto other = std::make_shared<Data::CardInfo>("格挡", 1);
    // The same view is filled again, so the icon of the first card has to be cleared and not
    // merely left unset.
    _view->Setup(other);
    EXPECT_FALSE(_view->iconImg->sprite) << "a path that loads nothing leaves no sprite";
    EXPECT_EQ(_view->powerText->text, "1");
}

TEST_F(CardViewTest, EmptyCardsChangeNothingAndAMissingSkillIsAContentFault) {
    _view->Setup(nullptr);
    // At level 5 this card counts as empty, just like null: the view keeps its null cardInfo and
    // the prefab's name.
    _view->Setup(std::make_shared<Data::CardInfo>("突刺", 5));
    EXPECT_EQ(_view->cardInfo, nullptr);
    EXPECT_EQ(_view->GetGameObject().Name(), "card");
    EXPECT_THROW(_view->Setup(std::make_shared<Data::CardInfo>("无技能", 1)), std::runtime_error);
}

TEST_F(CardViewTest, AsyncSpritesArriveLaterAndSkipAViewThatIsGone) {
    _view->SetupAsync(std::make_shared<Data::CardInfo>("突刺", 2));
    EXPECT_EQ(_view->nameText->text, "突刺") << "name and power at once";
    EXPECT_EQ(_view->powerText->text, "3");
    EXPECT_FALSE(_view->iconImg->sprite);
    Engine::Application::RunFrame();
    Engine::Application::RunFrame();
    EXPECT_TRUE(_view->iconImg->sprite);
    EXPECT_TRUE(_view->levelImg->sprite);

    Engine::Ref<CardView> second =
        Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/card"))->GetComponent<CardView>();
    second->SetupAsync(std::make_shared<Data::CardInfo>("突刺", 2));
    // Held on its own, because the image can no longer be reached through the view once that is
    // destroyed.
    Engine::Ref<Engine::Image> icon = second->iconImg;
    // Only the face goes; its images stay and must not be touched by the late loads.
    Engine::Destroy(second);
    // Capturing starts after the destroy, so the count covers just the frames in which the late
    // loads arrive.
    Engine::LogCapture log;
    Engine::Application::RunFrame();
    Engine::Application::RunFrame();
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->sprite);
    EXPECT_EQ(log.Errors(), 0);
}
