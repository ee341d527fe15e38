/*
 * Shows the end panel of a won battle and compares its drop cells with the level's drop list. The
 * expected items come from the panel's own config and are walked in step with the children of
 * dropParent, so item i has to be shown by child i. The type of an item decides which of the three
 * faces may be visible and what that face has to say.
 */
#include "Engine/Render/Sprite.h"
#include "Script/Core/GameState.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/DropItemView.h"
#include "Script/UI/Battle/EndPanel.h"

namespace {

// A first win of the shipped level 1, whose drops are three cards, a hat and two gold amounts.
class DropItemViewTest : public MenuTest::LevelOneFixture {
protected:
    // A null reference counts as not shown, so a cell may lack a face its item does not need.
    template <typename T>
    static bool Shows(const Engine::Ref<T>& face) { return face && face->GetGameObject().ActiveSelf(); }
};

TEST_F(DropItemViewTest, AWinShowsEveryCardEquipmentAndGoldDropWithItsOwnFace) {
    EndPanel::Show(true);
    Frames(2);
    Engine::Ref<EndPanel> panel = Top<EndPanel>("TipLayer");
    ASSERT_TRUE(panel);
    const std::vector<Config::DropItem> items = panel->levelListConfig->GetDropItems(1);
    ASSERT_EQ(items.size(), 6u);
    for (size_t i = 0; i < items.size(); ++i) {
        DropItemView& cell = *panel->dropParent->GetChild(int(i))->GetGameObject().GetComponent<DropItemView>();
        const Config::DropItem& item = items[i];
        ASSERT_TRUE(cell.GetGameObject().ActiveSelf()) << item.id;
        EXPECT_EQ(TextOf(cell, "tag"), item.repead ? "每次通关" : "首次通关") << item.id << " " << item.level;
        EXPECT_EQ(Shows(cell.cardView), item.type == Config::DropType::技能) << item.id;
        EXPECT_EQ(Shows(cell.equipView), item.type == Config::DropType::装备) << item.id;
        EXPECT_EQ(Shows(cell.goldView), item.type == Config::DropType::钱币) << item.id;
        switch (item.type) {
        case Config::DropType::技能:
            EXPECT_EQ(cell.cardView->nameText->text, item.id);
            EXPECT_TRUE(cell.cardView->iconImg->sprite) << item.id;
            break;
        case Config::DropType::装备:
            EXPECT_EQ(cell.equipView->nameText->text, item.id);
            EXPECT_EQ(cell.equipView->iconImg->sprite.Get(), Engine::Resources::Load<Engine::Sprite>("Icon/Equip/" + item.id).Get());
            // A fixed text is enough because the hat is the only equipment among the drops: the
            // slot name, then the rank.
            EXPECT_EQ(cell.equipView->levelText->text, "头·普通");
            break;
        default:
            // Gold carries its amount in level, so that number is the text to expect.
            EXPECT_EQ(TextOf(*cell.goldView, "level/text"), std::to_string(item.level));
        }
    }
}

} // namespace
