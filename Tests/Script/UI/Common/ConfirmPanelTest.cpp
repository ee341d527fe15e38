/*
 * Exercises the yes/no popup and the small cost widget. Show takes a target rectangle and an
 * optional callback, pushes the popup on the confirm layer and places its box below the target; a
 * button then passes its answer to the callback and closes the popup. The tests watch the layer's
 * list of open panels and an asker button on the tip layer, which should hear nothing while a
 * popup is open. The cost widget tests stand apart and need no popup.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/UI/Text.h"
#include "Tests/Script/UI/Common/WidgetFixture.h"
#include "Script/UI/Common/ConfirmPanel.h"
#include "Script/UI/Common/CostListUI.h"

namespace {

using Manager::UILayer;

// The shipped popup templates on the fixture's layers.
class ConfirmPanelTest : public WidgetTest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        asker = &Hit("asker", UILayer::GetTipLayer().GetTransform(), {300, 100}, {0, 200});
        asker->GetGameObject().AddComponent<Engine::Button>()->onClick.Add([this] { ++askerClicks; });
        // Settles the asker's rectangle before a test reads its position or clicks it.
        Layout();
    }
    // Returns the live list, so a call made inside a callback sees what is open at that very
    // moment.
    static const std::vector<Engine::Ref<Manager::UIBase>>& Open() { return UILayer::GetConfirmLayer().Children(); }

    Engine::RectTransform* asker = nullptr;
    int askerClicks = 0;
};

TEST_F(ConfirmPanelTest, EachButtonAnswersOnceWhileOpenAndThenCloses) {
    for (bool ok : {true, false}) {
        std::vector<bool> answers;
        std::vector<std::size_t> openWhileAnswering;
        // Held as a Ref because it turns false once the popup is destroyed, which a raw pointer
        // could not show. The callback captures locals by reference; that holds here since it runs
        // within the click below.
        Engine::Ref<ConfirmPanel> panel(ConfirmPanel::Show(*asker, [&](bool answer) {
            answers.push_back(answer);
            openWhileAnswering.push_back(Open().size());
        }));
        ASSERT_TRUE(panel);
        ASSERT_EQ(Open().size(), 1u);
        Click((ok ? panel->btnOk : panel->btnCancel)->GetGameObject());
        EXPECT_EQ(answers, std::vector<bool>{ok});
        EXPECT_EQ(openWhileAnswering, std::vector<std::size_t>{1u}) << "the answer comes before the popup closes";
        EXPECT_TRUE(Open().empty());
        EXPECT_FALSE(panel);
        // The sounds add up over both rounds: one after OK, two after Cancel.
        EXPECT_EQ(ClickSounds(), ok ? 1 : 2);
    }
}

TEST_F(ConfirmPanelTest, WithoutACallbackTheButtonsOnlyClose) {
    ConfirmPanel* panel = ConfirmPanel::Show(*asker, nullptr);
    Click(panel->btnOk->GetGameObject());
    EXPECT_TRUE(Open().empty());
}

TEST_F(ConfirmPanelTest, NothingUnderAnOpenPopupTakesPresses) {
    int answers = 0;
    ConfirmPanel* panel = ConfirmPanel::Show(*asker, [&](bool) { ++answers; });
    // The asker sits half under the box; press its uncovered edge and the middle of the screen.
    Click(asker->GetGameObject());
    // A point in the corner of the screen, away from the asker and the box. A press there neither
    // closes the popup nor gets through it.
    Pointer(Engine::PointerPhase::Down, {20, 1900});
    Pointer(Engine::PointerPhase::Up, {20, 1900});
    EXPECT_EQ(askerClicks, 0);
    EXPECT_EQ(Open().size(), 1u) << "no second popup can open";
    Click(panel->btnCancel->GetGameObject());
    // The same click now arrives, which shows that the popup, and not the asker's position, was
    // what stopped it before.
    Click(asker->GetGameObject());
    EXPECT_EQ(askerClicks, 1);
    EXPECT_EQ(answers, 1);
}

TEST_F(ConfirmPanelTest, TheBoxIsPlacedOnceBelowTheTargetInWorldUnits) {
    // A world canvas of 100 units a metre: 0.45 box heights, times 0.01, below the target.
    auto& world = *canvas->GetComponent<Engine::Canvas>();
    world.renderMode = Engine::RenderMode::WorldSpace;
    auto& root = static_cast<Engine::RectTransform&>(canvas->GetTransform());
    root.SetSizeDelta({1080, 1920});
    root.SetLocalScale({0.01f, 0.01f, 0.01f});
    root.SetPosition({1, 2, 5});
    // Taken after the canvas was moved and scaled, since the box is compared with the target's
    // place at opening.
    const glm::vec3 at = asker->Position();
    ConfirmPanel* panel = ConfirmPanel::Show(*asker, nullptr);
    const float h = panel->content().SizeDelta().y;
    const glm::vec3 placed = panel->content().Position();
    EXPECT_NEAR(placed.x, at.x, 1e-4f);
    // A box 400 units high, for example, would land 0.45 * 400 * 0.01 = 1.8 world units below the
    // target.
    EXPECT_NEAR(placed.y, at.y - 0.45f * h * 0.01f, 1e-4f);
    EXPECT_NEAR(placed.z, at.z, 1e-4f);

    asker->SetAnchoredPosition({100, -300});
    EXPECT_NEAR(panel->content().Position().y, placed.y, 1e-4f) << "the box does not follow";
}

TEST_F(ConfirmPanelTest, OnAScaledOverlayTheDropIsInScreenPixels) {
    // Half the reference resolution, so the canvas scale is 0.5: a box 400 units high would drop
    // 0.45 * 400 * 0.5 = 90 pixels.
    Engine::Screen::SetSize(540, 960);
    auto& scaler = *canvas->AddComponent<Engine::CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    Layout();
    const glm::vec3 at = asker->Position();
    ConfirmPanel* panel = ConfirmPanel::Show(*asker, nullptr);
    EXPECT_NEAR(panel->content().Position().y, at.y - 0.45f * panel->content().SizeDelta().y * 0.5f, 1e-3f);
}

TEST_F(ConfirmPanelTest, BadArgumentsFailAndLeaveNoPopupOpen) {
    // Made with a plain Transform, which has no rectangle to place the box under.
    Engine::Transform& plain = Engine::GameObject::Create("plain", &UILayer::GetTipLayer().GetTransform())->GetTransform();
    Engine::LogCapture log;
    EXPECT_THROW(ConfirmPanel::Show(plain, nullptr), std::runtime_error) << "the target must be a rectangle";
    // The 7 stands where the target belongs. The error must also undo the push, as the next line
    // wants the layer empty.
    EXPECT_THROW(UILayer::GetConfirmLayer().PushUi<ConfirmPanel>("Prefabs/UI/confirm-panel", {7, nullptr}), Engine::AnyKindError);
    EXPECT_TRUE(Open().empty());
    // With its layer no longer registered, the popup has nowhere to open and the lookup throws.
    UILayer::layers().erase("ConfirmLayer");
    EXPECT_THROW(ConfirmPanel::Show(*asker, nullptr), std::out_of_range);
}

class CostListUITest : public WidgetTest::WidgetFixture {};

TEST_F(CostListUITest, ShowsTheIconAndTheAmountInPlainDigits) {
    Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    auto widget = Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/cost-list"));
    auto* cfg = Engine::Resources::Load<Config::MoneyConfig>("Config/货币/钱币配置").Get();
    ASSERT_NE(cfg, nullptr);
    CostListUI& cost = *widget->GetComponent<CostListUI>();
    Engine::Text& text = *widget->GetTransform().Find("item/text")->GetGameObject().GetComponent<Engine::Text>();
    // Amounts are neither grouped nor shortened, a minus sign is kept, and zero is printed like
    // the rest.
    for (auto [value, shown] : {std::pair{1200, "1200"}, {-5, "-5"}, {0, "0"}, {1234567, "1234567"}}) {
        cost.Setup(cfg, value);
        EXPECT_EQ(text.text, shown);
    }
    Engine::Image& icon = *widget->GetTransform().Find("item/icon")->GetGameObject().GetComponent<Engine::Image>();
    EXPECT_EQ(icon.sprite.Get(), cfg->icon.Get());
    EXPECT_TRUE(icon.sprite);
    // A null config is accepted and clears the icon, so the sprite of the previous currency does
    // not linger.
    cost.Setup(nullptr, 3);
    EXPECT_FALSE(icon.sprite);

    // The reference named text points into this object and must not be used from here on.
    Engine::Destroy(Engine::Ref<Engine::GameObject>(&widget->GetTransform().Find("item/text")->GetGameObject()));
    EXPECT_THROW(cost.SetValue(1), std::runtime_error);
}

} // namespace
