#include <algorithm>

#include "Engine/UI/EventSystem.h"
#include "Script/UI/UILayer.h"
#include "Tests/Script/Battle/BattleFixture.h"
#include "UI/QTEPanel.h"
#include "UI/Common/UIGrayGroup.h"

namespace {

using Manager::UILayer;
using namespace BattleTest;

// The small battle with a tip layer; prompts come from the game's own template.
class QTEPanelTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        UILayer::layers().clear();
        tip = Engine::GameObject::Create("TipLayer")->AddComponent<UILayer>();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    }
    void TearDown() override {
        UILayer::layers().clear();
        BattleFixture::TearDown();
    }

    std::vector<Engine::Ref<QTEPanel>> Prompts() const { return tip->GetComponentsInChildren<QTEPanel>(true); }
    static void Press(QTEPanel& prompt) {
        Engine::PointerEventData data;
        prompt.draggable->OnPointerDown(data);
    }
    static bool Gray(QTEPanel& prompt) { return prompt.cardView->GetComponent<UIGrayGroup>()->IsGray(); }
    // Follow-up timelines started for a fighter so far.
    static long Appended(const std::string& skill) {
        return std::count_if(EventLog().begin(), EventLog().end(), [&](const std::string& e) { return e.rfind(skill + "@", 0) == 0; });
    }
    void Seconds(float seconds) { Step(int(seconds / Engine::Time::kFixedDeltaTime + 0.5f)); }

    Engine::Ref<UILayer> tip;
};

TEST_F(QTEPanelTest, PayableCardAppendsOnceOnPressAndTheTimeOutNeverFires) {
    player->resource->power = 2;
    QTEPanel::Show(left, "劈砍", "追击", 1);
    ASSERT_EQ(Prompts().size(), 1u);
    Engine::Ref<QTEPanel> prompt = Prompts().front();
    EXPECT_FALSE(Gray(*prompt));
    player->resource->power = 0;
    Press(*prompt);
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(prompt) << "a press closes the prompt";
    Seconds(3);
    EXPECT_EQ(Appended("追击"), 1);
}

TEST_F(QTEPanelTest, CardTheBodyCannotPayIsGreyAndAPressOrTheTimeOutOnlyCloses) {
    struct Case { int power; const char* skilling; bool gray; };
    for (const Case c : {Case{1, "劈砍", true}, Case{0, "佯攻", false}, Case{2, "劈砍", false}}) {
        player->resource->power = c.power;
        QTEPanel::Show(left, c.skilling, "追击", 1);
        Engine::Ref<QTEPanel> prompt = Prompts().back();
        EXPECT_EQ(Gray(*prompt), c.gray) << c.power << " " << c.skilling;
        player->resource->power = 10;
        Seconds(1.9f);
        EXPECT_EQ(Gray(*prompt), c.gray) << "power gained later changes nothing";
        ASSERT_TRUE(prompt);
        if (c.gray) Press(*prompt);
        else Seconds(0.2f);
        Engine::World::FlushDestroyed();
        EXPECT_FALSE(prompt) << c.skilling;
    }
    Seconds(3);
    EXPECT_EQ(Appended("追击"), 0);
}

TEST_F(QTEPanelTest, CoveredPromptStillClosesAndPressesAfterItIsUncovered) {
    player->resource->power = 10;
    QTEPanel::Show(left, "劈砍", "追击", 1);
    Engine::Ref<QTEPanel> older = Prompts().front();
    Seconds(1.0f);
    QTEPanel::Show(right, "劈砍", "追击", 1);
    Engine::Ref<QTEPanel> newer = Prompts().back();
    ASSERT_NE(older.Get(), newer.Get());
    EXPECT_TRUE(older->draggable->OnPointDown.Empty()) << "a hidden prompt takes no press";
    Seconds(2.1f);
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(newer);
    ASSERT_TRUE(older) << "a hidden prompt's time-out is held";
    Seconds(1.8f);
    ASSERT_TRUE(older) << "the time-out restarts in full";
    Press(*older);
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(older);
    Seconds(1);
    EXPECT_EQ(Appended("追击"), 1);

    QTEPanel::Show(left, "劈砍", "追击", 1);
    QTEPanel::Show(left, "劈砍", "追击", 1);
    Seconds(4.2f);
    Engine::World::FlushDestroyed();
    EXPECT_TRUE(Prompts().empty()) << "an uncovered prompt times out by itself";
}

} // namespace
