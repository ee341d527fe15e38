/*
 * Exercises buffs that act at the moment they are added, so Give is usually the whole trigger and
 * the tests look at what it left behind: queued heals, changed stacks, control flags or widgets.
 * Where the end of a buff matters, its removal hook is called by hand. Heals pile up in the shared
 * queue, so tests empty it before counting again.
 */
#include "Tests/Script/DesignerScripts/BuffHooksFixture.h"
#include "Script/UI/Hud/BuffListUI.h"
#include "Script/UI/Hud/PlayerStateListener.h"

using namespace BattleTest;

class BuffOccurTest : public BuffHooksFixture {
protected:
    std::vector<int> HealsFor(ChaState* cs) const {
        std::vector<int> heals;
        for (const auto& info : QueuedFor(cs))
            if (info->isHeal()) heals.push_back(-info->damage.physics);
        return heals;
    }
    Engine::GameObject* Widget(ChaState* cs, const std::string& name) {
        return cs->GetComponent<Hud>()->GetHud(nullptr, name);
    }
};

TEST_F(BuffOccurTest, EachFurtherPotionStackHealsLessDownToTheCap) {
    struct Case {
        const char* numbers;
        std::vector<int> heals;
    };
    // With 30, a decrease of 5 and a cap of 20, stack 3 heals 30 - 2 x 5 = 20. Stack 5 reaches the
    // cap exactly at 30 - 20 = 10, and stack 6 would lose 25 but stays at 10. A decrease of 0
    // keeps the heal at 30.
    for (const Case& c : {Case{"回复{30/30/30/30}，递减{5/5/5/5}，至多{20/20/20/20}", {30, 25, 20, 10, 10}},
                          Case{"回复{30/30/30/30}，递减{0/0/0/0}，至多{20/20/20/20}", {30, 30, 30, 30, 30}}}) {
        Numbers("补气散", c.numbers);
        std::vector<int> heals;
        for (int stack : {1, 2, 3, 5, 6}) {
            // Starts from no buff and an empty queue, so the stack is exactly the one given and
            // the single heal belongs to this pass.
            player->buffs.clear();
            ClearQueue();
            Give(player, "补气散", stack, player,
                 {{"Skill", std::string("补气散")}, {"Idx1", 0}, {"Idx2", 1}, {"Idx3", 2}});
            const auto queued = HealsFor(player);
            ASSERT_EQ(queued.size(), 1u);
            heals.push_back(queued.front());
        }
        EXPECT_EQ(heals, c.heals) << c.numbers;
    }
}

TEST_F(BuffOccurTest, StackDebuffClearingTakesStacksInShuffledOrderAndHealsForEach) {
    Numbers("洗髓膏", "清除{3/3/3/3}层，回复{4/4/4/4}");
    Give(player, "流血", 5, boss);
    Give(player, "洗髓膏");
    // Three of the five stacks are cleared, and each one queues its own heal of 4 instead of one
    // heal of 12.
    EXPECT_EQ(BuffStack(player, "流血"), 2);
    EXPECT_FLOAT_EQ(player->GetBuffById("流血").front()->duration, 1.0f);
    EXPECT_EQ(HealsFor(player), (std::vector<int>{4, 4, 4}));

    // Two debuffs always trade places in the shuffle: the bleed listed second goes first.
    Numbers("洗髓膏", "清除{2/2/2/2}层，回复{1/1/1/1}");
    left->buffs.clear();
    Give(left, "易伤", 1, boss);
    Give(left, "流血", 2, boss);
    // Checks the starting order that the next result depends on. With the bleed moved to the
    // front, both clears go to it and the other debuff survives; in the listed order one stack of
    // bleed would be left.
    ASSERT_EQ(left->buffs.front()->model.id, "易伤");
    Give(left, "洗髓膏");
    EXPECT_EQ(BuffStack(left, "流血"), 0);
    EXPECT_EQ(BuffStack(left, "易伤"), 1);

    // Asks for 10 stacks where 1 + 2 = 3 exist. Clearing ends when nothing is left, and heals
    // follow the stacks removed, not the number asked for.
    Numbers("洗髓膏", "清除{10/10/10/10}层，回复{1/1/1/1}");
    ClearQueue();
    right->buffs.clear();
    Give(right, "易伤", 1, boss);
    Give(right, "流血", 2, boss);
    Give(right, "洗髓膏");
    EXPECT_EQ(BuffStack(right, "流血") + BuffStack(right, "易伤"), 0);
    EXPECT_EQ(HealsFor(right).size(), 3u);
}

TEST_F(BuffOccurTest, ClearingDebuffsAlsoEndsTheBlockingStances) {
    Give(left, "招架");
    Give(left, "流血", 3, boss);
    Give(left, "神力", 2);
    Give(left, "Buff024");
    // The stance goes together with the bleed, while strength, a helpful buff that is no stance,
    // keeps its 2 stacks.
    EXPECT_EQ(BuffStack(left, "招架"), 0);
    EXPECT_EQ(BuffStack(left, "流血"), 0);
    EXPECT_EQ(BuffStack(left, "神力"), 2);
}

TEST_F(BuffOccurTest, StaggerMarkersCountEveryOccurOfAControlBuff) {
    Give(left, "硬直");
    EXPECT_TRUE(left->isIn硬直);
    Give(left, "硬直");
    EXPECT_EQ(BuffStack(left, "Buff028"), 2) << "a full stun added again still counts";
    const BuffObjRef stun = left->GetBuffById("硬直").front();
    // Ends one of two counted stuns. One marker remains, so the fighter must stay staggered;
    // clearing the flag on the first removal would free it too early.
    stun->model.onRemoved(stun);
    EXPECT_EQ(BuffStack(left, "Buff028"), 1);
    EXPECT_TRUE(left->isIn硬直);
}

TEST_F(BuffOccurTest, DisplayBuffsPlaceTheirWidgetsByTheFightersTags) {
    ChaState* neutral = AddFighter("neutral", {}, 2, 10);
    struct Case {
        ChaState* cs;
        const char* buff;
        const char* widget;
        glm::vec3 at;
    };
    // The same buff lands at different heights for the body, a limb of the enemy side and a limb
    // of the player's side. The fighter without tags matches no placement, and its widget stays at
    // the origin.
    for (const Case& c : {Case{player, "血条", "HpBar", {0, 120, 0}}, Case{boss, "Buff列表", "buff-list", {0, 90, 0}},
                          Case{claw, "Buff列表", "buff-list", {0, 120, 0}}, Case{left, "Buff列表", "buff-list", {0, 141, 0}},
                          Case{player, "能量条", "ui-power", {60, -370, 0}}, Case{boss, "能量条", "ui-power", {60, -170, 0}},
                          Case{neutral, "能量条", "ui-power", {0, 0, 0}}}) {
        Give(c.cs, c.buff);
        Engine::GameObject* widget = Widget(c.cs, c.widget);
        ASSERT_NE(widget, nullptr) << c.buff;
        EXPECT_EQ(widget->GetTransform().LocalPosition(), c.at) << c.buff << " on " << c.cs->GetGameObject().Name();
    }
    EXPECT_EQ(Widget(player, "HpBar")->GetComponent<PlayerStateListener>()->playerObject, Obj(player));
    EXPECT_EQ(Widget(claw, "buff-list")->GetComponent<BuffListUI>()->playerObject, Obj(claw));
    const Engine::Transform& root = player->GetComponent<Hud>()->hud->GetTransform();
    EXPECT_EQ(root.Parent(), player->GetTransform().Parent()) << "the root leaves the fighter's own object";
    // The root hangs beside the fighter and so does not inherit the scale of its view; that scale
    // has to be carried over, times 0.01.
    EXPECT_FLOAT_EQ(root.LocalScale().x, player->viewContainer()->GetTransform().LocalScale().x * 0.01f);
}

TEST_F(BuffOccurTest, TheCastBarWidgetComesAndGoesWithItsBuff) {
    const BuffObjRef bar = Give(left, "技能条");
    ASSERT_NE(Widget(left, "ActionBar"), nullptr);
    EXPECT_FALSE(left->timelineControlState.canUseSkill);
    bar->model.onRemoved(bar);
    EXPECT_TRUE(left->timelineControlState.canUseSkill);
    // The control flag returns at once, but the widget is looked up after a step, which leaves
    // time for a deferred removal of the object.
    Step();
    EXPECT_EQ(Widget(left, "ActionBar"), nullptr);
}
