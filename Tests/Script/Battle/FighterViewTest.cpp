/*
 * Checks how a fighter puts a portrait and a border on a view, and how its name plate text is
 * chosen. SetIcon and SetBG start asynchronous loads, and the sprites arrive on the view's "icon"
 * and "border" children some frames later. The fighter also remembers the portrait's object in
 * iconGO. Sprites come from a fixture folder, so the tests run frames before they look at results.
 */
#include <gtest/gtest.h>
#include <string>
#include "Tests/Script/HeadlessEngine.h"
#include "Script/Battle/ChaState.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/Resources.h"

using Battle::ChaState;

namespace {

// A fighter and a look with the "icon" and "border" sprites; the portrait 勇者 and the border 金 exist.
class FighterViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTest::StartHeadlessEngine();
        // Set after the engine has started and before any load, so names are looked up in the
        // fixture folder.
        Engine::Resources::SetRoot(std::string(CARDGAME_FIXTURES) + "/FighterView");
        fighter = Engine::GameObject::Create("fighter")->AddComponent<ChaState>();
        view = Engine::GameObject::Create("look");
        icon = Engine::GameObject::Create("icon", &view->GetTransform())->AddComponent<Engine::SpriteRenderer>();
        border = Engine::GameObject::Create("border", &view->GetTransform())->AddComponent<Engine::SpriteRenderer>();
    }
    void TearDown() override {
        GameTest::StopHeadlessEngine();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
    }

    Engine::Ref<ChaState> fighter;
    Engine::Ref<Engine::GameObject> view;
    Engine::Ref<Engine::SpriteRenderer> icon;
    Engine::Ref<Engine::SpriteRenderer> border;
};

TEST_F(FighterViewTest, PortraitAndBorderArriveAfterTheLoad) {
    fighter->SetIcon(view.Get(), "勇者");
    fighter->SetBG(view.Get(), "金");
    EXPECT_FALSE(icon->sprite) << "loads are asynchronous";
    EXPECT_FALSE(fighter->iconGO);
    Frames(2);
    ASSERT_TRUE(icon->sprite);
    ASSERT_TRUE(border->sprite);
    EXPECT_NE(icon->sprite.Get(), border->sprite.Get());
    // SetBG ran after SetIcon, so the border would be here if it were remembered too.
    EXPECT_EQ(fighter->iconGO.Get(), &icon->GetGameObject()) << "only the portrait is remembered";
}

TEST_F(FighterViewTest, EmptyOrMissingNamesLeaveTheSpritesWithout) {
    struct Case {
        std::string icon;
        std::string border;
        bool remembersIcon;
    };
    // An empty name stops before the portrait's object is remembered. A name without a file still
    // gets that far and merely leaves the sprite empty.
    for (const Case& c : {Case{"", "", false}, Case{"无此人", "无此框", true}}) {
        // Reset so that the object remembered in one round cannot count for the next.
        fighter->iconGO = {};
        fighter->SetIcon(view.Get(), c.icon);
        fighter->SetBG(view.Get(), c.border);
        Frames(2);
        EXPECT_FALSE(icon->sprite) << c.icon;
        EXPECT_FALSE(border->sprite) << c.border;
        EXPECT_EQ(static_cast<bool>(fighter->iconGO), c.remembersIcon) << c.icon;
    }
}

TEST_F(FighterViewTest, ALoadThatFindsItsViewDestroyedSetsNothing) {
    Engine::Ref<Engine::GameObject> other = Engine::GameObject::Create("other look");
    Engine::Ref<Engine::SpriteRenderer> otherIcon =
        Engine::GameObject::Create("icon", &other->GetTransform())->AddComponent<Engine::SpriteRenderer>();
    // The gone view's load completes last, so a wrong write would be the one that stays.
    fighter->SetIcon(other.Get(), "勇者");
    fighter->SetIcon(view.Get(), "勇者");
    // Destroyed while its load is still under way, so the completion has to notice that the target
    // is gone. Otherwise iconGO would end up on the dead view instead of the other icon.
    Engine::Destroy(view.Get());
    Frames(2);
    EXPECT_FALSE(view);
    ASSERT_TRUE(otherIcon->sprite) << "the live view still gets its portrait";
    EXPECT_EQ(fighter->iconGO.Get(), &otherIcon->GetGameObject());
}

TEST(FighterPlate, ABodyShowsItsNameAndAHandWhichHand) {
    // A name without a dash is shown whole; with one, only the part after it is shown.
    EXPECT_EQ(ChaState::PlateName("山贼"), "山贼");
    EXPECT_EQ(ChaState::PlateName("山贼-左手"), "左手");
    EXPECT_EQ(ChaState::PlateName("主角-右手"), "右手");
}

} // namespace
