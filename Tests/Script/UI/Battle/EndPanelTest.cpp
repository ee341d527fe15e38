/*
 * Drives EndPanel::Setup on a small hand-built panel with fixture data, then checks which nodes
 * are visible, which drops were rolled and whether the clear was recorded. The panel tests share a
 * fixture that sets the current level and wires the nodes by hand. The template tests at the end
 * use the real EndPanel::Show instead; they have no fixture, so they reset the world, the layer
 * registry and the log of shown results themselves.
 */
#include <algorithm>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Script/Core/GameState.h"
#include "Tests/Script/GameFixture.h"
#include "Script/UI/DropItemView.h"
#include "Script/UI/Battle/EndPanel.h"
#include "Script/UI/UILayer.h"

namespace {

// A result panel over the fixture's level 0, whose drops hold one card, one helmet, 150 gold
// (repeating), a random item (repeating) and a soul; every row but the card always drops.
class EndPanelTest : public GameTest::GameDataTest {
protected:
    // The base SetUp comes first because it sets the resource root that the two loads below read
    // from.
    void SetUp() override {
        GameDataTest::SetUp();
        GameUtility::GameState::level = 0;
        Engine::Ref<Engine::GameObject> root = Engine::GameObject::CreateWith<Engine::RectTransform>("EndPanel");
        panel = root->AddComponent<EndPanel>();
        panel->levelListData = Engine::Resources::Load<Data::LevelListData>("Data/通关记录");
        panel->levelListConfig = Engine::Resources::Load<Config::LevelListConfig>("Config/关卡列表");
        panel->win = Node("win", root);
        panel->fail = Node("fail", root);
        panel->dropParent = Node("drops", root);
        // One cell is built here, and the panel is expected to provide as many as there are drops.
        // The names and nesting below matter: the amount is looked up under the gold view as
        // level/text.
        Engine::Ref<Engine::GameObject> cell = Engine::GameObject::CreateWith<Engine::RectTransform>("cell", panel->dropParent.Get());
        cell->AddComponent<DropItemView>();
        Engine::Ref<Engine::GameObject> gold = Engine::GameObject::CreateWith<Engine::RectTransform>("gold-view", &cell->GetTransform());
        gold->AddComponent<GoldView>();
        Engine::Ref<Engine::GameObject> level = Engine::GameObject::CreateWith<Engine::RectTransform>("level", &gold->GetTransform());
        Engine::GameObject::CreateWith<Engine::RectTransform>("text", &level->GetTransform())->AddComponent<Engine::Text>();
        Engine::GameObject::CreateWith<Engine::RectTransform>("equip-view", &cell->GetTransform())->AddComponent<EquipView>();
        // A failed assertion in SetUp keeps the test body from running, so the tests can use both
        // assets without checking them.
        ASSERT_TRUE(panel->levelListData && panel->levelListConfig);
    }
    void TearDown() override {
        // The level is global, so it goes back to -1, outside the list, before the next test.
        GameUtility::GameState::level = -1;
        GameDataTest::TearDown();
    }
    static Engine::Ref<Engine::RectTransform> Node(const char* name, const Engine::Ref<Engine::GameObject>& parent) {
        auto node = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent->GetTransform());
        // The cast holds because the object was created with a RectTransform as its transform.
        return Engine::Ref<Engine::RectTransform>(static_cast<Engine::RectTransform*>(&node->GetTransform()));
    }
    // Reads the last roll of level 0, whatever the current level is.
    std::vector<std::string> DroppedIds() {
        std::vector<std::string> ids;
        for (const auto& item : panel->levelListConfig->GetDropItems(0)) ids.push_back(item.id);
        return ids;
    }
    static bool Has(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    std::vector<Engine::Ref<DropItemView>> Cells() const { return panel->dropParent->GetGameObject().GetComponentsInChildren<DropItemView>(); }

    Engine::Ref<EndPanel> panel;
};

TEST_F(EndPanelTest, FirstWinRollsEveryRowBeforeTheClearIsRecordedAndALaterWinOnlyTheRepeating) {
    // Guards the premise: on a level already cleared the first Setup would count as a later win.
    ASSERT_FALSE(panel->levelListData->IsCleard(0));
    panel->Setup(true);
    EXPECT_TRUE(panel->win->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->fail->GetGameObject().ActiveSelf());
    const std::vector<std::string> first = DroppedIds();
    // The helmet and the soul do not repeat, so they can appear only if the roll happens while the
    // level still counts as not cleared.
    EXPECT_TRUE(Has(first, "头盔")) << "a first win gives the non-repeating rows their chance";
    EXPECT_TRUE(Has(first, "魂"));
    // Helmet, gold, random item and soul always drop, which makes four; the card is left to chance
    // and may add a fifth.
    EXPECT_GE(first.size(), 4u);
    EXPECT_TRUE(panel->levelListData->IsCleard(0));
    EXPECT_EQ(panel->levelListData->GetData(0).time, 0);
    EXPECT_TRUE(panel->dropParent->GetGameObject().ActiveSelf());
    // The fixture built a single cell, so this shows that the panel added the rest.
    EXPECT_EQ(Cells().size(), first.size());

    // The same panel and data are used again, so the clear recorded above turns this into a later
    // win.
    panel->Setup(true);
    const std::vector<std::string> again = DroppedIds();
    EXPECT_FALSE(Has(again, "魂")) << "a later win skips the non-repeating rows";
    EXPECT_EQ(again.size(), 2u) << "only the gold and the random item repeat";
    // The entries are counted because IsCleard would answer true for one entry or for two.
    EXPECT_EQ(std::count_if(panel->levelListData->cleared.begin(), panel->levelListData->cleared.end(),
                            [](const Data::LevelData& d) { return d.index == 0; }),
              1) << "a cleared level is not recorded twice";
}

TEST_F(EndPanelTest, LossShowsTheLossNodeDropsNothingAndRecordsNothing) {
    panel->Setup(false);
    EXPECT_FALSE(panel->win->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->fail->GetGameObject().ActiveSelf());
    // A loss must leave the level's roll empty, not merely hide it.
    EXPECT_TRUE(DroppedIds().empty());
    EXPECT_FALSE(panel->levelListData->IsCleard(0));
}

TEST_F(EndPanelTest, WinWithoutDropGroupHidesTheListAndStillRecordsTheLevel) {
    // The fixture has no drop group for level 1, so the win has nothing to roll but must still be
    // recorded.
    GameUtility::GameState::level = 1;
    panel->Setup(true);
    EXPECT_FALSE(panel->dropParent->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->levelListData->IsCleard(1));
}

TEST_F(EndPanelTest, CellShowsOnlyTheFaceOfItsItemsType) {
    // One cell is set up three times in a row, as equipment, gold and soul, because a face shown
    // by an earlier call must be hidden by the next.
    Engine::Ref<DropItemView> cell = Cells().front();
    cell->Setup(Config::DropItem("All", Config::DropType::装备, 3));
    ASSERT_TRUE(cell->equipView);
    EXPECT_TRUE(cell->equipView->GetGameObject().ActiveSelf());
    cell->Setup(Config::DropItem("", Config::DropType::钱币, 150));
    ASSERT_TRUE(cell->goldView);
    EXPECT_TRUE(cell->goldView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell->equipView->GetGameObject().ActiveSelf()) << "a face found earlier is hidden for another type";
    // The drop's level is the amount of gold, so 150 appears as it is.
    EXPECT_EQ(cell->goldView->GetTransform().Find("level/text")->GetGameObject().GetComponent<Engine::Text>()->text, "150");
    cell->Setup(Config::DropItem("魂", Config::DropType::魂魄, 7));
    // This cell has no face for a soul, so both the gold and the equipment face must end up
    // hidden.
    EXPECT_FALSE(cell->goldView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell->equipView->GetGameObject().ActiveSelf());
}

} // namespace

namespace {

// The shipped template opens on the tip layer and wires every node the panel reads.
TEST(EndPanelTemplate, ShowPushesTheResultWithItsNodesAndButton) {
    Engine::World::Reset();
    Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    // The layer registry is static and may still hold a layer from an earlier test, so it is
    // emptied before this test's own layer is added.
    Manager::UILayer::layers().clear();
    auto tip = Engine::GameObject::CreateWith<Engine::RectTransform>("TipLayer")->AddComponent<Manager::UILayer>();
    GameUtility::GameState::level = -1;  // outside the list: no drops, nothing to save
    // The log of shown results is shared by the process, and the check below expects exactly one
    // entry.
    EndPanel::Shown().clear();
    EndPanel::Show(false);
    auto panels = tip->GetComponentsInChildren<EndPanel>(true);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(EndPanel::Shown(), std::vector<bool>{false});
    EndPanel& panel = *panels.front();
    // Stops here if a node or asset is not wired, since the lines below dereference several of
    // them.
    ASSERT_TRUE(panel.win && panel.fail && panel.dropParent && panel.backButton && panel.levelListConfig && panel.levelListData);
    EXPECT_TRUE(panel.fail->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.win->GetGameObject().ActiveSelf());
    // The first child under the drop parent has to be a cell, which the panel needs to show its
    // drops.
    EXPECT_TRUE(panel.dropParent->GetChild(0)->GetGameObject().GetComponent<DropItemView>());
    // The registry is cleared before the world, so that it does not keep a layer whose world is
    // gone.
    Manager::UILayer::layers().clear();
    Engine::Resources::UnloadAll();
    Engine::World::Reset();
}

TEST(EndPanelTemplate, WithoutATipLayerShowFailsLikeEveryPanelAfterTheResultIsRecorded) {
    // The empty registry is the case under test: Show finds no tip layer to open on.
    Manager::UILayer::layers().clear();
    EndPanel::Shown().clear();
    EXPECT_THROW(EndPanel::Show(true), std::out_of_range);
    // Show throws, yet its result is in the log, so it has to be recorded before the layer is
    // looked up. Swapping those two steps would lose it.
    EXPECT_EQ(EndPanel::Shown(), std::vector<bool>{true}) << "the battle's log still has the result";
    // Leaves the shared log empty for whichever test runs next.
    EndPanel::Shown().clear();
}

} // namespace
