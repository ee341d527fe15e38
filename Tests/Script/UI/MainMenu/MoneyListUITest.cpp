/*
 * Checks that the currency bar shows the amounts of its list and follows each change without a
 * frame being run. Cell i and list entry i belong together. A cell listens to OnValueChanged of
 * its amount while it is active and lets go when it is hidden. The amounts are shared assets, so a
 * payment made in the card popup reaches the bar through the same event.
 */
#include "Engine/UI/Image.h"
#include "Script/UI/Common/CardInfoPanel.h"
#include "Script/UI/Common/ConfirmPanel.h"
#include "Script/UI/MainMenu/MoneyListUI.h"
#include "Script/UI/MainMenu/MoneyUI.h"
#include "Tests/Script/UI/MenuScene.h"

namespace {

// The currency bar of the shipped menu, over the shipped currency list.
class MoneyListUITest : public GameTest::MenuSceneTest {
protected:
    void OpenBar() {
        OpenMenu();
        bar = Engine::GameObject::Find("UI/money-bar")->GetComponent<Manager::MoneyListUI>();
        ASSERT_TRUE(bar && bar->listAsset);
    }
    Engine::Transform& Cell(int index) const { return *bar->GetTransform().GetChild(index); }
    // Gives the shared asset itself, not a copy, so a test that writes to it changes what the bar
    // and the popup see.
    Data::Soul货币Asset& Amount(int index) const { return *bar->listAsset->list[index].asset; }

    Engine::Ref<Manager::MoneyListUI> bar;
};

TEST_F(MoneyListUITest, EachCurrencyShowsItsIconAndFollowsItsAmount) {
    OpenBar();
    const int count = int(bar->listAsset->list.size());
    // The count is fixed because the checks below use index 2 directly.
    ASSERT_EQ(count, 3);
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(Cell(i).GetGameObject().ActiveSelf());
        EXPECT_EQ(Cell(i).Find("icon")->GetGameObject().GetComponent<Engine::Image>()->sprite, bar->listAsset->list[i].icon);
        EXPECT_TRUE(bar->listAsset->list[i].icon) << "every currency has an icon";
        EXPECT_EQ(TextOf(Cell(i), "text"), std::to_string(Amount(i).value()));
    }
    Amount(0).value(Amount(0).value() - 150);
    EXPECT_EQ(TextOf(Cell(0), "text"), std::to_string(Amount(0).value())) << "a spend shows at once";
    Amount(2).value(7);
    EXPECT_EQ(TextOf(Cell(2), "text"), "7");
    // A cell that subscribed twice would still show the right text, so the handlers are counted as
    // well.
    EXPECT_EQ(Amount(0).OnValueChanged.Count(), 1u) << "each cell holds its handler once";
}

TEST_F(MoneyListUITest, ACellShownAgainShowsTheCurrentAmountAndFollowsItAgain) {
    OpenBar();
    Engine::GameObject& cell = Cell(1).GetGameObject();
    cell.SetActive(false);
    EXPECT_EQ(Amount(1).OnValueChanged.Count(), 0u) << "a hidden cell lets go of its amount";
    Amount(1).value(40);
    // The amount is already 40, but the hidden cell keeps the text it had. Showing it again must
    // read the current amount at once instead of waiting for the next change.
    EXPECT_EQ(TextOf(Cell(1), "text"), "0");
    cell.SetActive(true);
    EXPECT_EQ(TextOf(Cell(1), "text"), "40");
    Amount(1).value(55);
    EXPECT_EQ(TextOf(Cell(1), "text"), "55");
    EXPECT_EQ(Amount(1).OnValueChanged.Count(), 1u);
}

TEST_F(MoneyListUITest, ALevelUpPaidInTheCardPopupChangesTheBarAtOnce) {
    OpenBar();
    Data::CardInfoPtr card = Manager::DataManager::GetCardInfo("劈砍");
    ASSERT_TRUE(card);
    CardInfoPanel* popup = CardInfoPanel::Show(card, true);
    // Price and balance are both read before the purchase, since paying changes the balance and a
    // higher level may cost a different price.
    const int price = popup->GetCost();
    ASSERT_GT(price, 0);
    ASSERT_EQ(popup->res.Get(), &Amount(0)) << "the popup pays in the bar's first currency";
    const int before = Amount(0).value();
    ASSERT_GE(before, price);
    Click(popup->btnLevelup->GetGameObject());
    // The level-up button only opens a confirm panel, on a layer of its own. The payment happens
    // when its OK button is clicked.
    ConfirmPanel* confirm = dynamic_cast<ConfirmPanel*>(Manager::UILayer::GetConfirmLayer().Children().back().Get());
    ASSERT_TRUE(confirm);
    Click(confirm->btnOk->GetGameObject());
    // With a balance of 500 and a price of 100, the first cell would have to read "400" right
    // after the click.
    EXPECT_EQ(TextOf(Cell(0), "text"), std::to_string(before - price));
}

} // namespace
