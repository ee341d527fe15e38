/*
 * Plays the equipment lists and the equipment popup by taps and checks the item data, the visible
 * cells and the saved files. Tests put items straight into the bag or worn list, open the page so
 * that its cells show them, then tap a cell, one of its buttons and, where a question is asked, an
 * answer. Both lists keep empty entries in place, so an item's index matters, and comparing the
 * shared pointers tells whether the very same item has moved.
 */
#include "Engine/Render/Sprite.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/Character/ChaPanel.h"
#include "Script/UI/Equip/EquipInfoPanel.h"
#include "Script/UI/Equip/EquipListView.h"

namespace {

using Manager::DataManager;
using Data::EquipDataPtr;

// The character page's two equipment lists and the equipment popup, played by taps on the shipped templates.
class EquipScreensTest : public MenuTest::MenuFixture {
protected:
    // The pointers refer to DataManager's own assets and are fetched again for each test once the
    // base has set up; the fixture does not own them.
    void SetUp() override {
        MenuFixture::SetUp();
        bag = DataManager::BagAsset();
        worn = DataManager::EquipListAsset();
        gold = DataManager::goldData();
    }
    // Has to run before bagList or wornList is used, as both are null until then.
    ChaPanel& Open() {
        ChaPanel& page = Page<ChaPanel>("Prefabs/UI/character-panel");
        bagList = Find(page, "bag").GetComponent<EquipListView>().Get();
        wornList = Find(page, "equipped").GetComponent<EquipListView>().Get();
        return page;
    }
    // Writes the entry directly, with no bounds check, save or redraw. The returned pointer shares
    // the item with the list, so a test can follow it when it moves.
    static EquipDataPtr Put(Data::EquipListData* list, int index, const std::string& id, int level) {
        auto item = std::make_shared<Data::EquipData>(id, level);
        list->list[size_t(index)] = item;
        return item;
    }
    static EquipItemView& Cell(EquipListView* list, int index) {
        return *list->listRoot->GetChild(index)->GetGameObject().GetComponent<EquipItemView>();
    }
    static int ActiveCells(EquipListView* list) {
        int count = 0;
        // Inactive children of the list root do not count as cells.
        for (Engine::Transform* cell : list->listRoot->Children()) count += cell->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    }
    // Selects the cell, which shows its buttons, and presses one of them.
    void Act(EquipListView* list, int index, const char* button) {
        // A failed ASSERT here leaves only Act, and the calling test goes on.
        Tap(Cell(list, index).GetGameObject());
        ASSERT_TRUE(Cell(list, index).selected()) << "a tapped cell shows its buttons";
        Tap(Cell(list, index), std::string("selected/") + button);
    }
    // Null when the layer shows no such popup, which is how a test sees that it has closed.
    EquipInfoPanel* Popup() { return Top<EquipInfoPanel>("TipLayer").Get(); }
    // The argument includes inactive children; without it the face of an empty cell, which is
    // switched off, would not be found.
    static EquipView& Face(EquipItemView& cell) { return *cell.GetComponentInChildren<EquipView>(true); }
    static Engine::Sprite* Sprite(const std::string& path) { return Engine::Resources::Load<Engine::Sprite>(path).Get(); }

    Data::EquipListData* bag = nullptr;
    Data::EquipListData* worn = nullptr;
    Data::Soul货币Asset* gold = nullptr;
    EquipListView* bagList = nullptr;
    EquipListView* wornList = nullptr;
};

TEST_F(EquipScreensTest, ListsShowFiveWornAndMaxBagCellsEachItemWithItsFace) {
    // Placed at index 1 so that entry 0 stays empty and both kinds of cell can be checked.
    Put(bag, 1, "铁盔", 2);
    Put(worn, 0, "童子切", 3);
    Open();
    EXPECT_EQ(ActiveCells(wornList), 5);
    EXPECT_EQ(ActiveCells(bagList), DataManager::BagMax());
    EXPECT_FALSE(Face(Cell(bagList, 0)).GetGameObject().ActiveSelf()) << "an empty entry shows an empty cell";
    EquipView& helmet = Face(Cell(bagList, 1));
    ASSERT_TRUE(helmet.GetGameObject().ActiveSelf());
    EXPECT_EQ(helmet.nameText->text, "铁盔");
    EXPECT_EQ(helmet.levelText->text, "头·精良");
    EXPECT_EQ(helmet.iconImg->sprite.Get(), Sprite("Icon/Equip/铁盔"));
    // The frame sprite is numbered by the item's level, here 2, and the text names the same rank
    // after the slot.
    EXPECT_EQ(helmet.levelImg->sprite.Get(), Sprite("Icon/CardRank/2"));
    EXPECT_EQ(Face(Cell(wornList, 0)).levelText->text, "武器·稀有");
}

TEST_F(EquipScreensTest, EquippingTakesAnEmptySlotOrSwapsWithTheWornItem) {
    // Two head items compete for one slot. The helmet goes from bag entry 0 to worn index 1; then
    // the hat leaves bag entry 3 for that index and the helmet lands in entry 3, not in the free
    // entry 0.
    EquipDataPtr helmet = Put(bag, 0, "铁盔", 1);
    EquipDataPtr hat = Put(bag, 3, "斗笠", 2);
    Open();
    Act(bagList, 0, "add");
    EXPECT_EQ(worn->list[1], helmet) << "a head item goes to index slot - 1";
    EXPECT_FALSE(bag->list[0]);
    EXPECT_EQ(Face(Cell(wornList, 1)).nameText->text, "铁盔") << "both lists redraw";
    EXPECT_FALSE(Face(Cell(bagList, 0)).GetGameObject().ActiveSelf());

    Act(bagList, 3, "add");
    EXPECT_EQ(worn->list[1], hat);
    EXPECT_EQ(bag->list[3], helmet) << "the worn item takes the bag entry of the one put on";
    // Read after the swap: the worn file has to name the hat and the bag file the helmet, so both
    // lists were written.
    EXPECT_NE(Read(SaveFile("装备列表")).find("斗笠"), std::string::npos);
    EXPECT_NE(Read(SaveFile("背包")).find("铁盔"), std::string::npos);
}

TEST_F(EquipScreensTest, UnequippingFillsTheFirstFreeBagEntryAndAFullBagKeepsTheItemWorn) {
    // Occupies entry 0, which makes index 1 the first free one for the blade.
    Put(bag, 0, "草鞋", 1);
    EquipDataPtr blade = Put(worn, 0, "童子切", 3);
    Open();
    Act(wornList, 0, "remove");
    EXPECT_EQ(bag->list[1], blade);
    EXPECT_FALSE(worn->list[0]);
    EXPECT_EQ(Face(Cell(bagList, 1)).nameText->text, "童子切");

    // Fills only what is still empty, so the shoes and the blade keep their entries.
    for (int i = 0; i < DataManager::BagMax(); ++i)
        if (Data::EquipListData::IsEmptySlot(bag->list[size_t(i)])) Put(bag, i, "布衣", 1);
    EquipDataPtr armour = Put(worn, 2, "铁甲", 2);
    // Copies the pointers, so the comparison below notices any entry that was replaced or moved.
    const std::vector<EquipDataPtr> bagBefore = bag->list;
    // The armour was written straight into the data, so the list is redrawn before its cell is
    // used.
    wornList->UpdateList();
    Act(wornList, 2, "remove");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"背包已满"});
    EXPECT_EQ(worn->list[2], armour) << "the item is not lost";
    EXPECT_EQ(bag->list, bagBefore);
    EXPECT_EQ(Face(Cell(wornList, 2)).nameText->text, "铁甲");
}

TEST_F(EquipScreensTest, TopLevelHidesTheLevelUpAndItsCostButKeepsThePrice) {
    // Level 4 is the top level.
    Put(bag, 0, "妖刀村正", 4);
    Open();
    Act(bagList, 0, "info");
    EquipInfoPanel* popup = Popup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->btnLevelup->GetGameObject().ActiveSelf());
    // The cost is the charge for the next level, which no longer exists here; the price is what a
    // sale pays and still applies.
    EXPECT_FALSE(popup->cost->GetGameObject().ActiveSelf());
    ASSERT_TRUE(popup->price->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(*popup->price, "item/text"), std::to_string(DataManager::GetEquipPrice(4)));
    EXPECT_EQ(popup->titleText->text, "妖刀村正");
    EXPECT_EQ(popup->slotText->text, "武器·传奇");
}

TEST_F(EquipScreensTest, LevelUpWithExactFundsReachesTheTopAndRedrawsCellAndPopup) {
    EquipDataPtr item = Put(bag, 0, "铁盔", 3);
    const int price = DataManager::GetEquipLevelCost(3);
    // Exactly the cost, the lowest amount that must be accepted; it leaves 0.
    gold->value(price);
    Open();
    Act(bagList, 0, "info");
    EquipInfoPanel* popup = Popup();
    ASSERT_TRUE(popup && popup->btnLevelup->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(*popup->cost, "item/text"), std::to_string(price));
    // The tap only opens the question; the level and the gold change after the answer.
    Tap(popup->btnLevelup->GetGameObject());
    Answer(true);
    EXPECT_EQ(item->level, 4);
    EXPECT_EQ(gold->value(), 0);
    EXPECT_FALSE(popup->btnLevelup->GetGameObject().ActiveSelf()) << "the popup follows the item";
    EXPECT_FALSE(popup->cost->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->slotText->text, "头·传奇");
    EXPECT_EQ(Face(Cell(bagList, 0)).levelText->text, "头·传奇");
    EXPECT_EQ(Face(Cell(bagList, 0)).levelImg->sprite.Get(), Sprite("Icon/CardRank/4"));
    EXPECT_NE(Read(SaveFile("背包")).find("\"level\":4"), std::string::npos);
}

TEST_F(EquipScreensTest, ShortFundsToastAndCancelChangeNothing) {
    EquipDataPtr item = Put(bag, 0, "铁盔", 1);
    const int price = DataManager::GetEquipLevelCost(1);
    // One below the cost, the highest amount that must be refused.
    gold->value(price - 1);
    Open();
    Act(bagList, 0, "info");
    EquipInfoPanel* popup = Popup();
    ASSERT_TRUE(popup);
    Tap(popup->btnLevelup->GetGameObject());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"钱币不足"});
    EXPECT_FALSE(TopObject("ConfirmLayer")) << "no confirmation is asked";

    // With ample gold, only the refused confirmations can explain why nothing changes.
    gold->value(price * 10);
    Tap(popup->btnLevelup->GetGameObject());
    Answer(false);
    // This button asks to sell the item.
    Tap(popup->btnCell->GetGameObject());
    Answer(false);
    EXPECT_EQ(item->level, 1);
    EXPECT_EQ(gold->value(), price * 10);
    EXPECT_EQ(bag->list[0], item);
    EXPECT_EQ(Popup(), popup);
}

TEST_F(EquipScreensTest, ConfirmationsReadTheItemAndTheFundsAgainWhenAnswered) {
    EquipDataPtr item = Put(bag, 0, "铁盔", 2);
    const int price = DataManager::GetEquipLevelCost(2);
    gold->value(price);
    Open();
    Act(bagList, 0, "info");
    EquipInfoPanel* popup = Popup();
    ASSERT_TRUE(popup);

    Tap(popup->btnLevelup->GetGameObject());
    gold->value(price - 1);  // spent while the question was open
    // The funds covered the level when the question opened but not now, so a yes must charge
    // nothing and raise nothing.
    Answer(true);
    EXPECT_EQ(item->level, 2);
    EXPECT_EQ(gold->value(), price - 1);
    EXPECT_EQ(Toasts().front(), "钱币不足");

    gold->value(price * 10);
    Tap(popup->btnLevelup->GetGameObject());
    // Raises the item on the data itself, from 2 to 4 in two calls and without payment, so the
    // open question offers a level that is no longer there.
    bag->LevelUp(item);
    bag->LevelUp(item);  // already at the top when the answer comes
    Answer(true);
    EXPECT_EQ(item->level, 4);
    EXPECT_EQ(gold->value(), price * 10) << "nothing is charged for a level that cannot be bought";

    Tap(popup->btnCell->GetGameObject());
    // The popup still holds the item, but the bag does not, so the sale has to look in the list
    // again before it pays.
    bag->Remove(item);  // gone from the bag before the sale is confirmed
    Answer(true);
    EXPECT_EQ(gold->value(), price * 10) << "an item no longer held is not sold";
}

TEST_F(EquipScreensTest, SellingAWornItemEmptiesItsSlotCreditsThePriceAndCloses) {
    Put(worn, 0, "童子切", 3);
    // A start amount other than zero shows that the price is added and does not replace the
    // balance.
    gold->value(7);
    Open();
    Act(wornList, 0, "info");
    ASSERT_TRUE(Popup());
    // The popup was opened from the worn list, so the sale has to empty the worn entry and not one
    // in the bag.
    EXPECT_FALSE(Popup()->inBag);
    Tap(Popup()->btnCell->GetGameObject());
    Answer(true);
    EXPECT_FALSE(worn->list[0]);
    EXPECT_EQ(gold->value(), 7 + DataManager::GetEquipPrice(3));
    EXPECT_FALSE(Popup()) << "a sale closes the popup";
    EXPECT_FALSE(Face(Cell(wornList, 0)).GetGameObject().ActiveSelf());
    EXPECT_EQ(Read(SaveFile("钱币")).find(std::to_string(7 + DataManager::GetEquipPrice(3))) != std::string::npos, true);
}

} // namespace
