/*
 * Drives the card popup and the glossary popup through simulated clicks. A press on the level-up
 * button leads to a confirmation on its own layer; OK there takes gold, raises the card's level,
 * refreshes the popup's text and writes the save files. Gold, the card library, the toast list and
 * the UI layers are reached through static access, so a test sets the gold and level it depends on
 * before it opens a popup. Expected texts are built from the card's own skill asset, not written
 * out.
 */
#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/SkillAsset.h"
#include "Script/UI/ToastManager.h"
#include "Tests/Script/UI/Common/WidgetFixture.h"
#include "Script/UI/Common/CardInfoPanel.h"
#include "Script/UI/Common/ConfirmPanel.h"
#include "Script/UI/Common/DetailsInfoPanel.h"

namespace {

using Manager::DataManager;
using Manager::UILayer;

// The shipped card popup over the shipped card library, with level-ups costing 100, 250 and 500 of gold.
class CardInfoPanelTest : public WidgetTest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        // Loaded by path, so it has to come after SetRoot.
        Manager::ToastManager::Instance()->ToastTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Toast");
    }
    static Data::Soul货币Asset& Gold() { return *DataManager::goldData(); }
    // Hands out the library's own record, so a later level-up is seen in the library's save. The
    // level is written without raising OnLevelChanged, which means a popup that is already open
    // does not hear of it. The id must exist in the library, as the result is used unchecked.
    static Data::CardInfoPtr Owned(const std::string& id, int level) {
        Data::CardInfoPtr card = DataManager::GetCardInfo(id);
        card->level = level;
        return card;
    }
    // The second block previews the next level and exists up to level 3: level 3 previews level 4,
    // while level 4 has the current block alone.
    static std::string Expected(const Data::CardInfo& card) {
        const Config::SkillAsset& s = *card.skill();
        const int l = card.level;
        std::string text = "当前：\n" + s.FormatDesc(l) + s.GetTimeText(l) + s.GetCostText(l);
        if (l <= 3) text += "\n\n下一级：\n" + s.FormatDesc(l + 1) + s.GetTimeText(l + 1) + s.GetCostText(l + 1);
        return text;
    }
    static bool Shows(const Engine::Component& part) { return part.GetGameObject().ActiveInHierarchy(); }
    // Reads the text whether or not the widget is visible, which lets the tests check the price of
    // a hidden row too.
    static std::string Price(const CardInfoPanel& panel) {
        return panel.cost->GetTransform().Find("item/text")->GetGameObject().GetComponent<Engine::Text>()->text;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : Manager::ToastManager::Instance()->ToastList) texts.push_back(toast->text->text);
        return texts;
    }
    static std::size_t Confirms() { return UILayer::GetConfirmLayer().Children().size(); }
    // The newest confirmation. One must be open, since back() on an empty list is undefined.
    static ConfirmPanel& Confirm() { return static_cast<ConfirmPanel&>(*UILayer::GetConfirmLayer().Children().back()); }
};

TEST_F(CardInfoPanelTest, TextsPriceAndButtonFollowTheLevelAndTheOwner) {
    struct Case {
        const char* id;
        int level;
        bool owned, isPlayer;
        bool button, row, price;
        const char* shown;
    };
    // The three flags after isPlayer are the button's own state, the row that holds it, and the
    // price widget. An enemy's card hides the row, though its button stays switched on and its
    // price text still reads 100. A card outside the library keeps the row and price but loses the
    // button.
    const std::vector<Case> cases = {
        {"劈砍", 1, true, true, true, true, true, "100"},
        {"劈砍", 3, true, true, true, true, true, "500"},
        // The row and the widget are shown by the opening, the button hidden: the price reads 0.
        {"劈砍", 4, true, true, false, true, true, "0"},
        {"劈砍", 1, true, false, true, false, false, "100"},
        {"飞针", 1, false, true, false, true, true, "100"},
    };
    for (const Case& c : cases) {
        // A card that is not owned is built on the spot, because the library has no record to
        // return for it; the next line asserts exactly that.
        Data::CardInfoPtr card = c.owned ? Owned(c.id, c.level) : std::make_shared<Data::CardInfo>(c.id, c.level);
        ASSERT_EQ(DataManager::GetCardInfo(c.id) != nullptr, c.owned);
        CardInfoPanel& panel = *CardInfoPanel::Show(card, c.isPlayer);
        const std::string label = std::string(c.id) + " " + std::to_string(c.level) + (c.isPlayer ? " player" : "");
        EXPECT_EQ(panel.desc->text, Expected(*card)) << label;
        // Looks for the next-level heading on its own, so the level limit is checked without
        // leaning on the same branch in Expected.
        EXPECT_EQ(panel.desc->text.find("下一级") != std::string::npos, c.level <= 3) << label;
        EXPECT_EQ(panel.cardName->text, c.id);
        EXPECT_EQ(panel.cardView->nameText->text, c.id);
        // Shows asks for activity in the whole hierarchy, so the button counts as visible when
        // both its own flag and its row's are on.
        EXPECT_EQ(Shows(*panel.btnLevelup), c.button && c.row) << label;
        EXPECT_EQ(panel.btnLevelup->GetTransform().Parent()->GetGameObject().ActiveSelf(), c.row) << label;
        EXPECT_EQ(Shows(*panel.cost), c.price) << label;
        EXPECT_EQ(Price(panel), c.shown) << label;
        // Closing per case keeps the popups from piling up; the empty layer after the loop
        // confirms that each one left.
        panel.Close();
    }
    EXPECT_TRUE(UILayer::GetTipLayer().Children().empty());
}

TEST_F(CardInfoPanelTest, LevelUpFromACardFaceThroughTheConfirmPopupPaysAndSaves) {
    Gold().value(1000);
    Data::CardInfoPtr card = Owned("劈砍", 1);
    // A card face in a list opens the popup of its card, as the deck editor's cells do.
    Engine::RectTransform& cell = Hit("cell", UILayer::GetTipLayer().GetTransform(), {200, 280});
    // The named children are in place before CardView is added and set up, so they are there
    // whenever it looks for them.
    for (const char* part : {"icon", "type", "level"}) Hit(part, cell, {40, 40});
    Rect("name", cell, {200, 40}).GetGameObject().AddComponent<Engine::Text>();
    Rect("text", Rect("power", cell, {40, 40}), {40, 40}).GetGameObject().AddComponent<Engine::Text>();
    Engine::Ref<Manager::CardView> face = cell.GetGameObject().AddComponent<Manager::CardView>();
    face->Setup(card);
    // The card is read from the face at the time of the click, so the popup shows whatever card
    // the face holds then.
    cell.GetGameObject().AddComponent<Engine::Button>()->onClick.Add([face] { CardInfoPanel::Show(face->cardInfo, true); });
    Click(cell.GetGameObject());
    // The cell hangs below the layer's transform but was not pushed as a panel, so the count of 1
    // is the popup alone.
    ASSERT_EQ(UILayer::GetTipLayer().Children().size(), 1u);
    CardInfoPanel& panel = static_cast<CardInfoPanel&>(*UILayer::GetTipLayer().Children().back());

    // Indexed by the level being left, less one. From 1000 the gold goes to 900, 650 and 150 while
    // the level goes 2, 3, 4.
    const std::vector<int> prices = {100, 250, 500};
    int gold = 1000;
    for (int step = 0; step < 3; ++step) {
        Click(panel.btnLevelup->GetGameObject());
        ASSERT_EQ(Confirms(), 1u);
        Click(Confirm().btnOk->GetGameObject());
        gold -= prices[std::size_t(step)];
        EXPECT_EQ(card->level, step + 2);
        EXPECT_EQ(Gold().value(), gold);
        EXPECT_EQ(panel.desc->text, Expected(*card)) << "the popup refreshes on the level change";
        EXPECT_EQ(Confirms(), 0u);
    }
    EXPECT_FALSE(Shows(*panel.btnLevelup));
    EXPECT_FALSE(Shows(*panel.cost));
    EXPECT_EQ(Gold().value(), 150);

    // Both saves are read back from disk: the library must hold the card at level 4 and the gold
    // file the remaining 150.
    const std::string librarySave = Read(Manager::SaveManager::PathOf(*DataManager::CardLib()));
    EXPECT_NE(librarySave.find("{\"id\":\"劈砍\",\"level\":4}"), std::string::npos) << librarySave;
    EXPECT_NE(Read(Manager::SaveManager::PathOf(Gold())).find("150"), std::string::npos);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(CardInfoPanelTest, ShortFundsToastAndOpenNoConfirm) {
    // Below the first price of 100, so the press is refused before a confirmation opens.
    Gold().value(50);
    CardInfoPanel& panel = *CardInfoPanel::Show(Owned("劈砍", 1), true);
    Click(panel.btnLevelup->GetGameObject());
    EXPECT_EQ(Confirms(), 0u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"钱币不足"});
    EXPECT_EQ(panel.cardInfo->level, 1);
    EXPECT_EQ(Gold().value(), 50);
}

TEST_F(CardInfoPanelTest, CancelChangesNothingAndTheButtonUnderTheOpenPopupIsDead) {
    Gold().value(1000);
    CardInfoPanel& panel = *CardInfoPanel::Show(Owned("劈砍", 1), true);
    Click(panel.btnLevelup->GetGameObject());
    // The second press goes to the same button while the first confirmation lies over it, and must
    // not stack another one.
    Click(panel.btnLevelup->GetGameObject());
    EXPECT_EQ(Confirms(), 1u) << "one purchase, one confirmation";
    Click(Confirm().btnCancel->GetGameObject());
    EXPECT_EQ(Confirms(), 0u);
    EXPECT_EQ(panel.cardInfo->level, 1);
    EXPECT_EQ(Gold().value(), 1000);
}

TEST_F(CardInfoPanelTest, AnAnswerGivenAfterThingsChangedChecksPriceAndFundsAgain) {
    struct Case {
        const char* what;
        int goldAtOk;
        int levelAtOk;
        int level, gold;
        bool toast;
    };
    // Price and funds are taken at the moment of OK, not when the popup opened. With 200 gold at
    // level 2 the price is 250, so nothing is paid; with 300 the level becomes 3 and 50 is left.
    // At level 4 there is nothing to buy, so the gold stays at 900 and no toast appears.
    const std::vector<Case> cases = {
        {"gold spent meanwhile", 40, 1, 1, 40, true},
        {"raised meanwhile, the next level costs more", 200, 2, 2, 200, true},
        {"raised meanwhile and still affordable", 300, 2, 3, 50, false},
        {"raised to the top meanwhile", 900, 4, 4, 900, false},
    };
    for (const Case& c : cases) {
        // Exactly the price of level 1, which is enough to get the confirmation open.
        Gold().value(100);
        Data::CardInfoPtr card = Owned("劈砍", 1);
        CardInfoPanel& panel = *CardInfoPanel::Show(card, true);
        Click(panel.btnLevelup->GetGameObject());
        ASSERT_EQ(Confirms(), 1u) << c.what;
        // Gold and level change behind the open confirmation, and the level does so without its
        // event, so the answer has to look at the card itself.
        Gold().value(c.goldAtOk);
        card->level = c.levelAtOk;
        // The toast list outlives a case; without clearing it, a toast from an earlier case would
        // be counted in this one.
        Manager::ToastManager::Instance()->ToastList.clear();
        Click(Confirm().btnOk->GetGameObject());
        EXPECT_EQ(card->level, c.level) << c.what;
        EXPECT_EQ(Gold().value(), c.gold) << c.what;
        EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{"钱币不足"} : std::vector<std::string>{}) << c.what;
        EXPECT_GE(Gold().value(), 0);
        panel.Close();
    }
}

TEST_F(CardInfoPanelTest, AnEnemyCardIgnoresLevelChangesAndOpensAsAChildPanel) {
    // Without a parent panel there is nothing to push onto, and the result is null.
    EXPECT_EQ(CardInfoPanel::ShowInfo(nullptr, Owned("劈砍", 1), false), nullptr);
    Manager::UIBase& details = UILayer::GetTipLayer();
    Data::CardInfoPtr card = std::make_shared<Data::CardInfo>("劈砍", 1);
    CardInfoPanel& panel = *CardInfoPanel::ShowInfo(&details, card, false);
    EXPECT_EQ(panel.parent(), &details);
    const std::string before = panel.desc->text;
    card->level = 2;
    card->OnLevelChanged.Invoke();
    EXPECT_EQ(panel.desc->text, before);

    // The player's popup follows its card again after being paused under another panel.
    Data::CardInfoPtr own = Owned("劈砍", 1);
    CardInfoPanel& mine = *CardInfoPanel::Show(own, true);
    // Covers the first popup. The level changes to 2 while it is covered, and by the time the
    // cover closes its text must match level 2; the change to 3 then shows that it listens again.
    CardInfoPanel& over = *CardInfoPanel::Show(own, false);
    own->level = 2;
    own->OnLevelChanged.Invoke();
    over.Close();
    EXPECT_EQ(mine.desc->text, Expected(*own));
    own->level = 3;
    own->OnLevelChanged.Invoke();
    EXPECT_EQ(mine.desc->text, Expected(*own));

    // The second argument must be a real bool: the int 1 is not converted but raises an error.
    EXPECT_THROW(UILayer::GetTipLayer().PushUi<CardInfoPanel>(CardInfoPanel::Template, {own, 1}), Engine::AnyKindError);
}

TEST_F(CardInfoPanelTest, GlossaryListsEveryEntryInOrderWithItsIcon) {
    DetailsInfoPanel& panel = *DetailsInfoPanel::Show();
    const std::vector<Config::BuffInfo>& entries = panel.cfg->list;
    ASSERT_GE(entries.size(), 2u);
    // Counts active cells alone, so a hidden child among them does not shift the pairing of cells
    // with entries.
    int shown = 0;
    for (int i = 0; i < panel.buffParent->ChildCount(); ++i) {
        Engine::Transform& cell = *panel.buffParent->GetChild(i);
        if (!cell.GetGameObject().ActiveSelf()) continue;
        const Config::BuffInfo& entry = entries[std::size_t(shown++)];
        EXPECT_EQ(cell.Find("desc")->GetGameObject().GetComponent<Engine::Text>()->text, entry.id + "：" + entry.desc);
        Engine::Image& icon = *cell.Find("icon")->GetGameObject().GetComponent<Engine::Image>();
        // Checked before the comparison, as two missing sprites would compare equal.
        EXPECT_TRUE(icon.sprite) << entry.id;
        EXPECT_EQ(icon.sprite.Get(), entry.icon.Get());
    }
    EXPECT_EQ(shown, int(entries.size()));
    panel.Close();
    EXPECT_TRUE(UILayer::GetTipLayer().Children().empty());
}

} // namespace
