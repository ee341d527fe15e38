/*
 * Covers what a win's drops do to the player's data and which of them are listed. The first test
 * goes through DropPanel::Show, which applies the drops and fills the card and equipment lists.
 * The second applies the drop group itself and asks LevelDrops for the lists, and the last changes
 * a level's bonuses in the loaded config and calls AppleProp with different clear records.
 */
#include "Script/Core/GameState.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/CardView.h"
#include "Script/UI/Battle/DropPanel.h"
#include "Script/UI/Equip/EquipView.h"
#include "Script/UI/Battle/LevelDrops.h"

namespace {

using Manager::DataManager;

// Level 1 of the shipped list drops three cards, a hat and two gold amounts on a first win.
class DropPanelTest : public MenuTest::LevelOneFixture {
protected:
    template <typename View>
    static std::vector<View*> Shown(const Engine::Ref<Engine::RectTransform>& list) {
        // Collects the views in child order and skips inactive cells, so the result is what the
        // player sees.
        std::vector<View*> views;
        for (Engine::Transform* cell : list->Children())
            if (cell->GetGameObject().ActiveSelf()) views.push_back(cell->GetGameObject().GetComponentInChildren<View>(true).Get());
        return views;
    }
};

TEST_F(DropPanelTest, AppliesTheDropsAndListsTheCardsAndTheEquipment) {
    // Read before Show, because showing the panel already adds the gold.
    const int gold = DataManager::goldData()->value();
    DropPanel* panel = DropPanel::Show(Manager::UILayer::GetTipLayer());
    Frames(2);
    std::vector<std::string> cards;
    for (Manager::CardView* view : Shown<Manager::CardView>(panel->cardsParent)) cards.push_back(view->cardInfo->id);
    EXPECT_EQ(cards, (std::vector<std::string>{"飞针", "拔刀斩", "补气散"}));
    // Compares pointers, so a copy with the same id would fail.
    EXPECT_EQ(panel->GetCardList().front(), DataManager::GetCardInfo("飞针")) << "the library's own card";
    std::vector<EquipView*> equips = Shown<EquipView>(panel->equipsParent);
    ASSERT_EQ(equips.size(), 1u);
    EXPECT_EQ(equips[0]->nameText->text, "斗笠");
    // 140 is the sum of the level's two gold amounts.
    EXPECT_EQ(DataManager::goldData()->value(), gold + 140) << "gold drops are applied but not listed";
    EXPECT_EQ(DataManager::BagEquips()[0]->id, "斗笠");
}

TEST_F(DropPanelTest, CardsTheLibraryDoesNotHoldAreLeftOut) {
    Config::LevelListConfig* levels = Engine::Resources::Load<Config::LevelListConfig>("Config/关卡列表").Get();
    levels->GetDropGroup(1)->ApplyDrop(false);
    Data::CardLibAsset* library = DataManager::CardLib();
    // Removed after the drops were applied, so the level still names the card but the library
    // cannot supply it. The list has to skip it, keeping the order of the others, and not hold a
    // null entry.
    library->RemoveCard(library->Find("拔刀斩"));
    std::vector<std::string> ids;
    for (const Data::CardInfoPtr& card : LevelDrops::GetCardList(levels, library)) ids.push_back(card->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"飞针", "补气散"}));
    ASSERT_EQ(LevelDrops::GetEquipList(levels).size(), 1u);
    EXPECT_EQ(LevelDrops::GetEquipList(levels)[0]->level, 1);
}

// Nothing calls it; it gives the level's bonuses to its player-side fighters on a level not cleared yet.
TEST_F(DropPanelTest, LevelBonusesGoToThePlayerSideFightersUntilTheLevelIsCleared) {
    Config::LevelListConfig* levels = Engine::Resources::Load<Config::LevelListConfig>("Config/关卡列表").Get();
    Data::LevelListData* cleared = Engine::Resources::Load<Data::LevelListData>("Data/通关记录").Get();
    auto& cfg = levels->list[1];
    ASSERT_FALSE(cfg.actors.empty());
    // One bonus at index 0, meant for the actor at index 0; its 7 is expected on that actor's hp.
    cfg.addProperty = {Config::PropertyRecord(Battle::ChaProperty(0, 7))};
    const int hp = cfg.actors[0]->prop.hp;
    LevelDrops::AppleProp(cleared, levels);
    EXPECT_EQ(cfg.actors[0]->prop.hp, hp + 7);
    // With level 1 recorded as cleared, the next call must add nothing and hp stays at its first
    // raised value.
    cleared->AddClear(1, 0);
    LevelDrops::AppleProp(cleared, levels);
    EXPECT_EQ(cfg.actors[0]->prop.hp, hp + 7);

    cleared->cleared.clear();
    cfg.addProperty.push_back(cfg.addProperty[0]);
    // Leaves one bonus for each actor plus one whose index has no actor. The bonus adds to the
    // current hp, so the first actor goes from hp + 7 to hp + 14, while the extra one only causes
    // a log entry.
    cfg.addProperty.resize(cfg.actors.size() + 1, cfg.addProperty[0]);
    Engine::LogCapture log;
    LevelDrops::AppleProp(cleared, levels);
    EXPECT_EQ(cfg.actors[0]->prop.hp, hp + 14) << "a bonus without its fighter is reported, the others apply";
    EXPECT_FALSE(log.Entries().empty());
}

} // namespace
