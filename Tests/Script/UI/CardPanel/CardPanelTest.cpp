/*
 * Works the deck editor page through taps and checks the build data, the cells and the save files
 * against each other. Edits go straight into the current build in memory; Save, or a change of
 * build outside edit mode, writes it to disk. Tests open the page themselves, enter edit mode
 * before adding or removing, and read the result from the live build. A build has eight slots, and
 * an empty string marks a free one.
 */
#include <algorithm>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Script/Data/ConfigManager.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/CardPanel/BattleCardCfgUI.h"
#include "Script/UI/CardPanel/CardPanel.h"
#include "Script/UI/Common/CardInfoPanel.h"
#include "Script/UI/Common/UIGrayGroup.h"

namespace {

using Manager::DataManager;

// The deck editor page on the shipped templates: a new player's library of 9 cards and a full first build.
class CardPanelTest : public MenuTest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // This is the live build object the page edits, not a copy, so tests see each change at
        // once and can prepare slots before the page opens.
        builds = DataManager::BuildCardData();
    }
    // Kept out of SetUp so that a test can first change the builds or the gold. The helpers below
    // use page, so Open must come before them.
    CardPanel& Open() {
        page = &Page<CardPanel>(CardPanel::Template);
        return *page;
    }
    // A deck cell's child index is its slot number, which holds because an emptied slot keeps its
    // cell.
    BattleCardUI& DeckCell(int slot) { return *Find(*page, "deck/list").GetTransform().GetChild(slot)->GetGameObject().GetComponent<BattleCardUI>(); }
    std::vector<BattleCardUI*> LibCells() {
        std::vector<BattleCardUI*> cells;
        // Inactive children are left out, so the result is what the player sees, in display order.
        for (Engine::Transform* cell : page->libParent->Children())
            if (cell->GetGameObject().ActiveSelf()) cells.push_back(cell->GetGameObject().GetComponent<BattleCardUI>().Get());
        return cells;
    }
    // Searches the current cells on each call and throws when the card is missing, so a wrong id
    // ends the test with its name in the message.
    BattleCardUI& LibCell(const std::string& id) {
        for (BattleCardUI* cell : LibCells())
            if (cell->cardInfo && cell->cardInfo->id == id) return *cell;
        throw std::runtime_error("no library cell " + id);
    }
    void Edit() { Tap(*page, "deck/btn-edit"); }
    void Save() { Tap(*page, "deck/btn-save"); }
    // Remove and Add tap buttons on a cell's overlay, which shows only in edit mode, so Edit() has
    // to come first.
    void Remove(int slot) { Tap(DeckCell(slot), "selected/remove"); }
    void Add(const std::string& id) { Tap(LibCell(id), "selected/add"); }
    // Returned by value, so a result kept from before an action can be compared with the slots
    // after it.
    std::vector<std::string> Slots() const { return builds->Cards(); }
    static bool FaceShown(BattleCardUI& cell) { return Find(cell, "card").ActiveSelf(); }

    Data::BattleCardListAsset* builds = nullptr;
    CardPanel* page = nullptr;
};

TEST_F(CardPanelTest, RemovingSlotThreeLeavesAGapThatTheNextAddFills) {
    Open();
    Edit();
    ASSERT_TRUE(DeckCell(3).selected()) << "deck cells show their overlay in edit mode";
    // Removing leaves "" in slot 3 and shifts nothing, so slot 4 keeps its card. The add then
    // takes the first free slot, which is 3 again.
    Remove(3);
    EXPECT_EQ(Slots()[3], "");
    EXPECT_FALSE(FaceShown(DeckCell(3)));
    EXPECT_EQ(Slots()[4], "招架") << "the other slots do not move";
    Add("佯攻");
    EXPECT_EQ(Slots()[3], "佯攻");
    EXPECT_TRUE(FaceShown(DeckCell(3)));
    EXPECT_TRUE(LibCell("佯攻").selected()) << "the library cell offers its card again";
    EXPECT_FALSE(Exists(SaveFile("出战卡组"))) << "nothing is saved before Save";
}

TEST_F(CardPanelTest, AddRefusalsThirdCopyWithAToastAndAFullBuildSilently) {
    Open();
    Edit();
    const std::vector<std::string> full = Slots();
    Add("佯攻");
    EXPECT_EQ(Slots(), full) << "eight filled slots ignore the add";
    EXPECT_TRUE(Toasts().empty());

    // With slot 7 free, only the copy limit can refuse the next add: the first build already holds
    // this card in slots 0 and 1, so this would be a third copy.
    Remove(7);
    Add("劈砍");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"本卡牌已达上阵数量上限"});
    EXPECT_EQ(Slots()[7], "");
}

TEST_F(CardPanelTest, AnUnownedSlotIsFreeForAddingButStillCountsAsACopy) {
    // Written straight into the build, since the page never offers add for a card the player does
    // not own.
    builds->Current().cardList[2] = "飞针";
    builds->Current().cardList[3] = "飞针";
    Open();
    EXPECT_FALSE(FaceShown(DeckCell(2))) << "a slot whose card is not owned shows empty";
    Edit();
    // The handler is called directly because this cell has no add button to tap. The two copies in
    // slots 2 and 3 reach the limit even though both slots show empty.
    page->OnCardAdd("飞针", &LibCell("飞针"));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"本卡牌已达上阵数量上限"});
    // Slot 2 is the first that counts as free, so the new card overwrites the unowned one there
    // and slot 3 keeps its own.
    Add("佯攻");
    EXPECT_EQ(Slots()[2], "佯攻");
    EXPECT_EQ(Slots()[3], "飞针");
}

TEST_F(CardPanelTest, LibraryListsOwnedCardsFirstAndUnownedOnesGreyAtLevelOne) {
    Open();
    std::vector<std::string> owned, unowned;
    // Splitting the config list in two keeps its order within each half, so the expected order is
    // owned cards first and config order inside each group.
    for (const std::string& id : Manager::ConfigManager::Cards()) (DataManager::GetCardInfo(id) ? owned : unowned).push_back(id);
    std::vector<std::string> expected = owned;
    expected.insert(expected.end(), unowned.begin(), unowned.end());
    std::vector<std::string> shown;
    for (BattleCardUI* cell : LibCells()) shown.push_back(cell->cardInfo->id);
    EXPECT_EQ(shown, expected);
    // The counter reads owned over total, so a new player's 9 cards show as "9/" and the size of
    // the whole list.
    EXPECT_EQ(page->collectionText->text, std::to_string(owned.size()) + "/" + std::to_string(expected.size()));

    Edit();
    BattleCardUI& stranger = LibCell(unowned.front());
    EXPECT_TRUE(stranger.GetComponent<UIGrayGroup>()->IsGray());
    EXPECT_FALSE(LibCell(owned.front()).GetComponent<UIGrayGroup>()->IsGray());
    EXPECT_EQ(stranger.cardInfo->level, 1);
    EXPECT_FALSE(stranger.selected()) << "a card not owned never offers add";
    Save();
    // The first card not owned sits in the library's third row, below the fold.
    Find(*page, "library").GetComponent<Engine::ScrollRect>()->SetVerticalNormalizedPosition(0.72f);
    // The new scroll position gets a frame to take effect before the cell is tapped.
    Frames(1);
    Tap(stranger.GetGameObject());
    Engine::Ref<CardInfoPanel> popup = Top<CardInfoPanel>("TipLayer");
    ASSERT_TRUE(popup) << "a card not owned still opens its popup";
    EXPECT_EQ(popup->cardInfo->id, unowned.front());
    EXPECT_FALSE(popup->btnLevelup->GetGameObject().ActiveSelf());
}

TEST_F(CardPanelTest, BuildTogglesChangeAndSaveTheBuildOutsideEditModeOnly) {
    Open();
    BattleCardCfgUI& strip = *page->GetComponentInChildren<BattleCardCfgUI>();
    std::vector<Engine::Toggle*> toggles;
    for (Engine::Transform* node : strip.GetTransform().Children())
        if (node->GetGameObject().ActiveSelf()) toggles.push_back(node->GetGameObject().GetComponent<Engine::Toggle>().Get());
    ASSERT_EQ(int(toggles.size()), builds->Count());
    EXPECT_EQ(TextOf(*toggles[0], "text"), "0");
    EXPECT_EQ(TextOf(*toggles[2], "text"), "2");
    EXPECT_TRUE(toggles[0]->IsOn());

    Tap(toggles[1]->GetGameObject());
    // Switching saves by itself: the new index is in the file without any tap on Save.
    EXPECT_EQ(builds->currId(), 1);
    EXPECT_NE(Read(SaveFile("出战卡组")).find("\"_currId\":1"), std::string::npos);
    EXPECT_FALSE(FaceShown(DeckCell(0))) << "the deck row shows the empty build";

    Edit();
    EXPECT_FALSE(toggles[0]->IsInteractable());
    // Edit mode is tested twice, with a tap on the disabled toggle and with a direct call to its
    // handler. The handler has to refuse as well, or the second call would switch the build under
    // the edit.
    Tap(toggles[0]->GetGameObject());
    strip.OnSelected(true, 0);
    EXPECT_EQ(builds->currId(), 1) << "edit mode keeps the build";
    Save();
    EXPECT_TRUE(toggles[0]->IsInteractable());
}

TEST_F(CardPanelTest, SaveLeavesEditModeAndWritesTheLibraryAndTheBuilds) {
    Open();
    Edit();
    EXPECT_TRUE(Find(*page, "deck/btn-save").ActiveSelf());
    EXPECT_FALSE(Find(*page, "deck/btn-edit").ActiveSelf());
    Remove(0);
    Save();
    EXPECT_FALSE(builds->EditMode);
    EXPECT_TRUE(Find(*page, "deck/btn-edit").ActiveSelf());
    EXPECT_TRUE(Find(*page, "deck/normal").ActiveSelf());
    EXPECT_FALSE(DeckCell(1).selected()) << "no overlay in normal mode";
    ASSERT_TRUE(Exists(SaveFile("卡牌库")));
    const std::string saved = Read(SaveFile("出战卡组"));
    // The edit flag is part of the saved data, so it must be cleared before the file is written,
    // or the file would hold true.
    EXPECT_NE(saved.find("\"EditMode\":false"), std::string::npos);
    // The gap is saved as "" in its place: slot 0 is empty and the second copy stays in slot 1, so
    // positions survive a reload.
    EXPECT_NE(saved.find("[\"\",\"劈砍\""), std::string::npos) << saved;
}

TEST_F(CardPanelTest, ALevelUpInACellsPopupRedrawsBothLists) {
    // Enough gold for the level-up, given before the page and its popup read it.
    DataManager::goldData()->value(100000);
    Open();
    Tap(LibCell("劈砍").GetGameObject());
    Engine::Ref<CardInfoPanel> popup = Top<CardInfoPanel>("TipLayer");
    ASSERT_TRUE(popup);
    Tap(popup->btnLevelup->GetGameObject());
    // The level-up asks for confirmation first, and nothing is raised until it is answered.
    Answer(true);
    Frames(2);
    EXPECT_EQ(DataManager::GetCardInfo("劈砍")->level, 2);
    // Sprites are compared by pointer, which relies on a second load of the same path giving the
    // same object.
    Engine::Sprite* rank2 = Engine::Resources::Load<Engine::Sprite>("Icon/CardRank/2").Get();
    EXPECT_EQ(LibCell("劈砍").cardView->levelImg->sprite.Get(), rank2);
    // Slots 0 and 1 hold the same card, and both take their level from the one library entry, so a
    // single level-up has to redraw both.
    EXPECT_EQ(DeckCell(0).cardView->levelImg->sprite.Get(), rank2);
    EXPECT_EQ(DeckCell(1).cardView->levelImg->sprite.Get(), rank2);
}

} // namespace
