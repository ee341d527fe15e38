/*
 * Tests the battle prompt that offers a fighter a follow-up skill for a short time. QTEPanel::Show
 * records the offer and opens a prompt on the tip layer; a press or the time-out closes it, and a
 * press on a card that could be paid for also starts the follow-up, which the tests count in the
 * event log. Time passes by stepping the battle, and destroyed prompts are flushed before their
 * Refs are checked. A newer prompt covers an older one and holds its time-out.
 */
#include <algorithm>

#include <queue>
#include <stdexcept>
#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/UILayer.h"
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/UI/Battle/QTEPanel.h"
#include "Script/UI/Common/UIGrayGroup.h"

namespace {

using Manager::UILayer;
using namespace BattleTest;

// The small battle with a tip layer; prompts come from the game's own template.
class QTEPanelTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        // The layer registry is static, so entries from an earlier test are dropped before the tip
        // layer is made.
        UILayer::layers().clear();
        tip = Engine::GameObject::Create("TipLayer")->AddComponent<UILayer>();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    }
    void TearDown() override {
        // Emptied before the base fixture takes the battle down, so no entry outlives the layer it
        // stands for.
        UILayer::layers().clear();
        BattleFixture::TearDown();
    }

    // The newest prompt is expected last, which is why tests take back() after a Show.
    std::vector<Engine::Ref<QTEPanel>> Prompts() const { return tip->GetComponentsInChildren<QTEPanel>(true); }
    // Calls the handler directly with blank pointer data, so neither screen position nor covering
    // objects decide whether the press arrives.
    static void Press(QTEPanel& prompt) {
        Engine::PointerEventData data;
        prompt.draggable->OnPointerDown(data);
    }
    static bool Gray(QTEPanel& prompt) { return prompt.cardView->GetComponent<UIGrayGroup>()->IsGray(); }
    // Follow-up timelines started for a fighter so far.
    static long Appended(const std::string& skill) {
        // rfind with position 0 is a prefix test: an entry counts only if it begins with the skill
        // and "@", not if the name turns up later in it.
        return std::count_if(EventLog().begin(), EventLog().end(), [&](const std::string& e) { return e.rfind(skill + "@", 0) == 0; });
    }
    // Adding 0.5 rounds to the nearest whole step; plain truncation would turn a quotient such as
    // 149.9999 into 149 and lose a step.
    void Seconds(float seconds) { Step(int(seconds / Engine::Time::kFixedDeltaTime + 0.5f)); }

    Engine::Ref<UILayer> tip;
};

TEST_F(QTEPanelTest, PayableCardAppendsOnceOnPressAndTheTimeOutNeverFires) {
    player->resource->power = 2;
    QTEPanel::Show(left, "劈砍", "追击", 1);
    ASSERT_EQ(Prompts().size(), 1u);
    Engine::Ref<QTEPanel> prompt = Prompts().front();
    EXPECT_FALSE(Gray(*prompt));
    // Whether the card can be paid is settled when the prompt opens, so losing the power
    // afterwards does not stop the press from working.
    player->resource->power = 0;
    Press(*prompt);
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(prompt) << "a press closes the prompt";
    // Three seconds outlast the 2 s time-out, so a follow-up started by a leftover timer would
    // raise the count to 2.
    Seconds(3);
    EXPECT_EQ(Appended("追击"), 1);
}

TEST_F(QTEPanelTest, CardTheBodyCannotPayIsGreyAndAPressOrTheTimeOutOnlyCloses) {
    struct Case { int power; const char* skilling; bool gray; };
    // The first card needs 2 power: it is grey at 1 and payable at 2. The second costs nothing, so
    // it is payable even at 0.
    for (const Case c : {Case{1, "劈砍", true}, Case{0, "佯攻", false}, Case{2, "劈砍", false}}) {
        player->resource->power = c.power;
        QTEPanel::Show(left, c.skilling, "追击", 1);
        Engine::Ref<QTEPanel> prompt = Prompts().back();
        EXPECT_EQ(Gray(*prompt), c.gray) << c.power << " " << c.skilling;
        player->resource->power = 10;
        // Just short of the 2 s time-out, so the prompt must still be open.
        Seconds(1.9f);
        EXPECT_EQ(Gray(*prompt), c.gray) << "power gained later changes nothing";
        ASSERT_TRUE(prompt);
        // The grey prompt is closed by a press, the payable ones by reaching 2.1 s. Neither way
        // may start the follow-up, as the count of 0 at the end shows.
        if (c.gray) Press(*prompt);
        else Seconds(0.2f);
        Engine::World::FlushDestroyed();
        EXPECT_FALSE(prompt) << c.skilling;
    }
    Seconds(3);
    EXPECT_EQ(Appended("追击"), 0);
}

// The older prompt is covered after 1 s. The newer one times out 2 s later, so after 2.1 s the
// older has been open again for about 0.1 s. Another 1.8 s makes 1.9 s, still under a full wait,
// whereas a timer that had resumed with its last second would have closed it.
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
    // The waits run one after the other, 2 s for the newer prompt and a fresh 2 s for the older,
    // so both are gone by 4.2 s.
    Seconds(4.2f);
    Engine::World::FlushDestroyed();
    EXPECT_TRUE(Prompts().empty()) << "an uncovered prompt times out by itself";
}

TEST_F(QTEPanelTest, TheTimeOutIsGameTimeStretchedByTheTimeScaleAndNotHeldByThePause) {
    struct Case { float scale; bool paused; float openUntil; float closedBy; };
    // At scale 0.2 the 2 s wait takes 2 / 0.2 = 10 s of frames, hence the bracket from 9.5 to
    // 10.5. The paused case keeps the same bracket as the plain one.
    for (const Case c : {Case{1.0f, false, 1.9f, 2.1f}, Case{1.0f, true, 1.9f, 2.1f}, Case{0.2f, false, 9.5f, 10.5f}}) {
        SCOPED_TRACE(testing::Message() << c.scale << (c.paused ? " paused" : ""));
        player->resource->power = 0;
        QTEPanel::Show(left, "劈砍", "追击", 1);
        Engine::Ref<QTEPanel> prompt = Prompts().back();
        // The scale changes after the prompt has opened, so this also shows that a wait already
        // running is stretched.
        Engine::Time::SetTimeScale(c.scale);
        SceneVariants::Pause(c.paused);
        // Seconds of frames: the scale stretches the 2 s wait.
        Seconds(c.openUntil);
        Engine::World::FlushDestroyed();
        EXPECT_TRUE(prompt) << "still open";
        Seconds(c.closedBy - c.openUntil);
        Engine::World::FlushDestroyed();
        EXPECT_FALSE(prompt) << "closed by the time-out";
        Engine::Time::SetTimeScale(1.0f);
        SceneVariants::Pause(false);
    }
    EXPECT_EQ(Appended("追击"), 0);
}

TEST_F(QTEPanelTest, TheTimeOutWaitIsMadeOnceFromTheConfigAndInitIgnoresItsQueue) {
    Config::SystemConfig* system = Manager::ConfigManager::systemConfig();
    ASSERT_NE(system, nullptr);
    // The config object is shared, so its value is kept here and put back further down.
    const float shipped = system->qteTime;
    // Made without Show, so no start has run and no wait exists yet.
    Engine::Ref<QTEPanel> loose = Engine::GameObject::Create("loose")->AddComponent<QTEPanel>();
    EXPECT_TRUE(loose->qteQueue.empty()) << "made empty";
    EXPECT_FALSE(loose->TimeOut()) << "no wait before a start or Init";
    std::queue<QTEPanel::QteContext> offered;
    offered.emplace(left, "劈砍", "追击", 3);
    // The first Init makes the wait from 0.5. The second sees 4.0 in the config and must leave the
    // wait as it is.
    system->qteTime = 0.5f;
    loose->Init(offered);
    system->qteTime = 4.0f;
    loose->Init(offered);
    EXPECT_EQ(loose->TimeOut(), 0.5f) << "made by the first call and kept";
    EXPECT_TRUE(loose->qteQueue.empty()) << "the argument is not read";
    EXPECT_EQ(offered.size(), 1u);

    QTEPanel::Show(left, "劈砍", "追击", 1);
    Engine::Ref<QTEPanel> prompt = Prompts().back();
    EXPECT_EQ(prompt->TimeOut(), 4.0f) << "read at the first start";
    system->qteTime = shipped;
    prompt->Init(offered);
    EXPECT_EQ(prompt->TimeOut(), 4.0f);
    // The config is back at its shipped value, but the prompt runs on the 4 s it read at its
    // start: open at 3.9 s, closed by 4.1 s.
    Seconds(3.9f);
    Engine::World::FlushDestroyed();
    EXPECT_TRUE(prompt);
    Seconds(0.2f);
    Engine::World::FlushDestroyed();
    EXPECT_FALSE(prompt);
}

TEST_F(QTEPanelTest, AnOfferKeepsItsFourValuesAndTheStartReadsThemIntoThePrompt) {
    const QTEPanel::QteContext context(right, "佯攻", "追击", 4);
    EXPECT_EQ(context.cs, right);
    EXPECT_EQ(context.skilling, "佯攻");
    EXPECT_EQ(context.skill, "追击");
    EXPECT_EQ(context.level, 4);

    QTEPanel::Show(right, "佯攻", "追击", 4);
    Engine::Ref<QTEPanel> prompt = Prompts().back();
    EXPECT_EQ(prompt->cs.Get(), right);
    EXPECT_EQ(prompt->skilling, "佯攻");
    EXPECT_EQ(prompt->skill, "追击");
    EXPECT_EQ(prompt->level, 4);
    ASSERT_FALSE(QTEPanel::Offers().empty());
    EXPECT_EQ(QTEPanel::Offers().back().level, 4);

    Engine::Ref<QTEPanel> loose = Engine::GameObject::Create("loose")->AddComponent<QTEPanel>();
    // The start takes fighter, card, skill and level in that order. The level here is the float
    // 2.0f, which is not converted to an int even though its value would fit.
    EXPECT_THROW(loose->OnStart({Engine::Any(Engine::Ref<ChaState>(left)), Engine::Any("劈砍"), Engine::Any("追击"), Engine::Any(2.0f)}),
                 Engine::AnyKindError) << "a level of another kind is a cast error";
}

TEST_F(QTEPanelTest, WithoutATipLayerShowFailsAfterTheOfferIsRecorded) {
    UILayer::layers().clear();
    const std::size_t before = QTEPanel::Offers().size();
    // Show records the offer before it looks up the layer, so the list grows by one even though
    // the call throws. The tip object itself still exists, so Prompts() can confirm that nothing
    // was put under it.
    EXPECT_THROW(QTEPanel::Show(left, "劈砍", "追击", 1), std::out_of_range);
    EXPECT_EQ(QTEPanel::Offers().size(), before + 1);
    EXPECT_TRUE(Prompts().empty());
}

} // namespace
