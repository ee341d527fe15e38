/*
 * Compares the confirmation, card and glossary popups, drawn on a 540x960 screen, with stored
 * images. Each test opens one popup, lets two frames pass and matches the drawn surface by name;
 * the fixture skips them all when it finds no font.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Script/Data/DataManager.h"
#include "Tests/Script/UI/Common/PhoneGoldenFixture.h"
#include "Script/UI/Common/CardInfoPanel.h"
#include "Script/UI/Common/ConfirmPanel.h"
#include "Script/UI/Common/DetailsInfoPanel.h"

namespace {

// The shipped popups on a phone screen.
class PopupGoldenTest : public WidgetTest::PhoneGoldenFixture {
protected:
    // Two frames let the card face's sprites arrive.
    SDL_Surface* Draw() { return PhoneGoldenFixture::Draw(2); }
};

TEST_F(PopupGoldenTest, ConfirmPopupUnderAButton) {
    Engine::RectTransform& asker = Hit("asker", Manager::UILayer::GetTipLayer().GetTransform(), {320, 110}, {0, 300});
    auto label = Rect("text", asker, {320, 110}).GetGameObject().AddComponent<Engine::Text>();
    label->text = "购买";
    label->fontSize = 44;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    // The popup takes its place from the asker once, at opening, so the layout must be settled
    // first.
    Layout();
    ConfirmPanel::Show(asker, nullptr);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "confirm-popup"));
}

TEST_F(PopupGoldenTest, CardPopupOfAnOwnedCard) {
    // Opened as the player's own card, so the level-up row is in the picture.
    CardInfoPanel::Show(Manager::DataManager::GetCardInfo("劈砍"), true);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "card-popup"));
}

TEST_F(PopupGoldenTest, GlossaryPopup) {
    DetailsInfoPanel::Show();
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(), "glossary-popup"));
}

} // namespace
