/*
 * Checks what the enemy details popup selects and shows: a body gives its description, a limb its
 * skill cards, and anything else neither. It also covers cell sprites whose name is empty, whose
 * file is missing or whose panel closes before the load lands. SetUp opens the menu first, because
 * the popup is placed on its tip layer. Open then shows a list and lets two frames pass, and
 * Selected and Cards read the outcome back from the panel's children.
 */
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Script/UI/CardView.h"
#include "Script/UI/Common/CardInfoPanel.h"
#include "Script/UI/Level/MonsterDetailsPanel.h"
#include "Tests/Script/UI/MenuScene.h"

namespace {

using Manager::MonsterDetailsPanel;
using Manager::MonsterList;

// The details popup from its shipped template on the menu's tip layer, over fighters made in code.
class MonsterDetailsPanelTest : public GameTest::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        OpenMenu();
    }
    // Every fighter starts with an icon and a border that exist, and a test overrides just the
    // fields it is about. The description is built from the name, so "甲" gets "甲的说明" and a wrong
    // selection shows up in the text.
    Engine::Ref<Config::MonsterAsset> Monster(const std::string& name, float x, std::vector<std::string> tags) {
        auto monster = std::make_unique<Config::MonsterAsset>();
        monster->SetName(name);
        monster->pos = {x, 0, 0};
        monster->tags = std::move(tags);
        monster->icon = "山贼";
        monster->border = "普通";
        monster->desc = name + "的说明";
        _monsters.push_back(std::move(monster));
        return Engine::Ref<Config::MonsterAsset>(_monsters.back().get());
    }
    // The index counts positions after sorting by x, not positions in the list passed in, and -1
    // asks for the last body. The new panel is taken from the back of the tip layer.
    MonsterDetailsPanel& Open(const MonsterList& list, int index) {
        MonsterDetailsPanel::Show(list, index);
        Frames(2);
        return *dynamic_cast<MonsterDetailsPanel*>(Manager::UILayer::GetTipLayer().Children().back().Get());
    }
    // Returns all marked slots, so comparing with a one-element vector also proves that no other
    // slot is marked.
    static std::vector<Engine::Transform*> Selected(MonsterDetailsPanel& panel) {
        std::vector<Engine::Transform*> selected;
        for (int i = 0; i < panel.slotRoot->ChildCount(); ++i)
            if (Shown(*panel.slotRoot->GetChild(i), "selected")) selected.push_back(panel.slotRoot->GetChild(i));
        return selected;
    }
    // Gives the visible cards in child order as id and level, for example "苦无@3". Inactive
    // children are skipped, so a hidden card does not count as shown.
    static std::vector<std::string> Cards(MonsterDetailsPanel& panel) {
        std::vector<std::string> cards;
        for (int i = 0; i < panel.cardRoot->ChildCount(); ++i) {
            Engine::GameObject& card = panel.cardRoot->GetChild(i)->GetGameObject();
            if (!card.ActiveSelf()) continue;
            const Data::CardInfoPtr& info = card.GetComponent<Manager::CardView>()->cardInfo;
            cards.push_back(info->id + "@" + std::to_string(info->level));
        }
        return cards;
    }

    std::vector<std::unique_ptr<Config::MonsterAsset>> _monsters;
};

TEST_F(MonsterDetailsPanelTest, ALimbShowsItsSkillCardsAndSomethingElseShowsNeitherCardsNorText) {
    Engine::Ref<Config::MonsterAsset> limb = Monster("山贼-左手", -2, {"怪物", "肢体"});
    limb->skills = {{"劈砍", 1}, {"苦无", 3}, {"格挡", 4}};
    Engine::Ref<Config::MonsterAsset> prop = Monster("山贼-旗", 2, {"怪物"});
    // The list holds body, limb and prop at x = 0, -2 and 2, so the slots are limb, body, prop.
    // Index 0 therefore opens on the limb, although the body comes first in the list.
    MonsterDetailsPanel& panel = Open({Monster("山贼", 0, {"身躯"}), limb, prop}, 0);
    EXPECT_EQ(panel.titleText->text, "山贼");
    ASSERT_EQ(Selected(panel), std::vector<Engine::Transform*>{panel.slotRoot->GetChild(0)});
    EXPECT_TRUE(panel.cardRoot->GetGameObject().ActiveSelf());
    EXPECT_EQ(Cards(panel), (std::vector<std::string>{"劈砍@1", "苦无@3", "格挡@4"}));
    EXPECT_FALSE(panel.descText->GetGameObject().ActiveSelf());
    // If the player has no such card the level counts as 1, so this fails only when the player's
    // own record has a level other than 1, such as the enemy's 3.
    EXPECT_EQ(Manager::DataManager::GetCardInfo("苦无") ? Manager::DataManager::GetCardInfo("苦无")->level : 1, 1)
        << "an enemy's card is not the player's";

    // Card 1 is the one at level 3, so the popup must carry the enemy's level.
    Click(panel.cardRoot->GetChild(1)->GetGameObject());
    ASSERT_EQ(panel.Children().size(), 1u) << "the card popup opens as a child of the details";
    auto* popup = dynamic_cast<CardInfoPanel*>(panel.Children().front().Get());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->cardInfo->id, "苦无");
    EXPECT_EQ(popup->cardInfo->level, 3);
    EXPECT_FALSE(popup->cost->GetGameObject().ActiveSelf()) << "an enemy's card has no price";
    popup->Close();
    Frames(1);
    ASSERT_TRUE(panel.GetGameObject().ActiveSelf());

    // Slot 2 is the prop, neither body nor limb, so both the cards and the text go away. Slot 1
    // then brings the text back for the body.
    Click(panel.slotRoot->GetChild(2)->GetGameObject());
    EXPECT_EQ(Selected(panel), std::vector<Engine::Transform*>{panel.slotRoot->GetChild(2)});
    EXPECT_FALSE(panel.cardRoot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.descText->GetGameObject().ActiveSelf());
    Click(panel.slotRoot->GetChild(1)->GetGameObject());
    EXPECT_TRUE(panel.descText->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.descText->text, "山贼的说明");
}

TEST_F(MonsterDetailsPanelTest, MinusOneSelectsTheLastBodyAndAnIndexPastTheEndSelectsNothing) {
    // Sorted by x the slots are 丙 at -1, 乙 at 0 and 甲 at 3. Slots 0 and 2 are bodies, and -1 must
    // pick slot 2, the last of them.
    MonsterList two = {Monster("甲", 3, {"身躯"}), Monster("乙-手", 0, {"肢体"}), Monster("丙", -1, {"身躯"})};
    MonsterDetailsPanel& bodies = Open(two, -1);
    EXPECT_EQ(Selected(bodies), std::vector<Engine::Transform*>{bodies.slotRoot->GetChild(2)}) << "甲 stands last";
    EXPECT_EQ(bodies.descText->text, "甲的说明");

    // The valid indices are 0 to 2, so 3 is the first one past the end. With nothing selected,
    // neither the text nor the cards are switched.
    MonsterDetailsPanel& past = Open(two, 3);
    EXPECT_TRUE(Selected(past).empty());
    EXPECT_FALSE(past.lastSelected);
    EXPECT_TRUE(past.descText->GetGameObject().ActiveSelf()) << "the template's visibility stays";
    EXPECT_TRUE(past.cardRoot->GetGameObject().ActiveSelf());
}

TEST_F(MonsterDetailsPanelTest, CellSpritesSkipEmptyNamesClearForMissingOnesAndSpareAClosedPanel) {
    Engine::Ref<Config::MonsterAsset> plain = Monster("甲", 0, {"身躯"});
    plain->icon = "";
    plain->border = "";
    Engine::Ref<Config::MonsterAsset> missing = Monster("乙", 1, {"肢体"});
    missing->icon = "没有这个头像";
    // Show is called directly instead of through Open, because Open would run the frames in which
    // the sprite loads land.
    MonsterDetailsPanel::Show({plain, missing}, -1);
    MonsterDetailsPanel& panel = *dynamic_cast<MonsterDetailsPanel*>(Manager::UILayer::GetTipLayer().Children().back().Get());
    auto image = [&](int cell, const char* part) {
        return panel.slotRoot->GetChild(cell)->Find(part)->GetGameObject().GetComponent<Engine::Image>();
    };
    auto sprite = [&](int cell, const char* part) { return image(cell, part)->sprite; };
    // Set while the load is on its way, so the missing sprite has something to clear.
    image(1, "icon")->sprite = Engine::Resources::Load<Engine::Sprite>("Icon/Actor/山贼");
    Frames(2);
    // The border name of this fighter is empty, so no load replaces the sprite that the template
    // cell already has.
    EXPECT_EQ(sprite(0, "border"), Engine::Resources::Load<Engine::Sprite>("Icon/边框/普通")) << "the template's sprite stays";
    EXPECT_FALSE(sprite(1, "icon"));
    EXPECT_EQ(sprite(1, "border"), Engine::Resources::Load<Engine::Sprite>("Icon/边框/普通"));

    Engine::LogCapture log;
    MonsterDetailsPanel::Show({Monster("丙", 0, {"身躯"})}, -1);
    // The panel is closed before any frame has run, so its sprite loads are still pending and land
    // during the three frames below.
    dynamic_cast<MonsterDetailsPanel*>(Manager::UILayer::GetTipLayer().Children().back().Get())->Close();
    Frames(3);
    EXPECT_EQ(log.Errors(), 0) << "a load that lands after its panel closed changes nothing";
    // The panel from the first half of the test is still open; the closed one is gone.
    EXPECT_EQ(TipPanels(), 1);
}

} // namespace
