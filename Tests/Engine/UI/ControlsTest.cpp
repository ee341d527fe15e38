#include "Tests/Engine/UI/UiFixture.h"

#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

using namespace Engine;

namespace {

class ControlsTest : public UiTest::UiWorld {
protected:
    Ref<Toggle> MakeToggle(const std::string& name, ToggleGroup* group, glm::vec2 position, bool on) {
        auto background = Panel(name, Root(), {100, 100}, position);
        auto mark = Panel("mark", background->GetTransform(), {50, 50});
        auto toggle = background->GetGameObject().AddComponent<Toggle>();
        toggle->graphic = Ref<Graphic>(mark.Get());
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        toggle->onValueChanged.Add([this, name](bool value) { changes.push_back(name + (value ? "+" : "-")); });
        return toggle;
    }
    std::vector<std::string> changes;
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndReportsOnlyChanges) {
    auto group = Box("group", Root(), {10, 10})->AddComponent<ToggleGroup>();
    auto a = MakeToggle("a", group.Get(), {-200, 0}, true);
    auto b = MakeToggle("b", group.Get(), {0, 0}, false);
    auto c = MakeToggle("c", group.Get(), {200, 0}, false);
    Tap({0, 0});
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b.Get()});
    // Clicking the one that is on changes nothing when the group may not be empty.
    changes.clear();
    Tap({0, 0});
    b->SetIsOn(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(b->IsOn());
    // The mark shows only on the toggle that is on.
    EXPECT_EQ(b->graphic->CanvasColor().a, 1.0f);
    EXPECT_EQ(a->graphic->CanvasColor().a, 0.0f);

    group->allowSwitchOff = true;
    Tap({0, 0});
    EXPECT_EQ(changes, std::vector<std::string>{"b-"});
    EXPECT_FALSE(group->AnyTogglesOn());
    c->SetIsOn(true);
    a->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{a.Get()});
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto background = Panel("slider", Root(), {400, 40});
    auto fillArea = Box("fill area", background->GetTransform(), {0, 0});
    RectOf(fillArea).SetAnchors({0, 0}, {1, 1});
    auto fill = Box("fill", RectOf(fillArea), {0, 0});
    auto slider = background->GetGameObject().AddComponent<Slider>();
    slider->fillRect = Ref<RectTransform>(&RectOf(fill));
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);
    slider->SetValue(42);
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
    EXPECT_EQ(RectOf(fill).AnchorMax().x, 1.0f);
    // Pressing at three quarters of the width sets the value there.
    Pointer(PointerPhase::Down, {100, 0});
    EXPECT_EQ(slider->Value(), 8.0f);  // 7.5 rounds to 8
    Pointer(PointerPhase::Move, {-200, 0});
    Pointer(PointerPhase::Up, {-200, 0});
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(RectOf(fill).AnchorMax().x, 0.0f);
}

class ScrollListTest : public UiTest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        auto view = Panel("scroll", Root(), {400, 300});
        view->GetGameObject().AddComponent<RectMask2D>();
        auto content = Box("content", view->GetTransform(), {400, 1000});
        RectOf(content).SetAnchors({0, 1}, {1, 1});
        RectOf(content).SetPivot({0.5f, 1});
        RectOf(content).SetSizeDelta({0, 1000});
        RectOf(content).SetAnchoredPosition({0, 0});
        scroll = view->GetGameObject().AddComponent<ScrollRect>();
        scroll->content = Ref<RectTransform>(&RectOf(content));
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        // Rows 100 tall from the top: row 0 at y 0..-100 of the content.
        for (int i = 0; i < 10; ++i) {
            auto row = Box("row" + std::to_string(i), RectOf(content), {400, 100});
            RectOf(row).SetAnchors({0.5f, 1}, {0.5f, 1});
            RectOf(row).SetAnchoredPosition({0, -50.0f - 100.0f * i});
            rows.push_back(row->AddComponent<Image>());
        }
        Canvas::UpdateCanvases();
    }
    Ref<ScrollRect> scroll;
    std::vector<Ref<Image>> rows;
};

TEST_F(ScrollListTest, ViewportClipsRowsForHitsAndKeepsThemInside) {
    // The view spans canvas y -150..150; row 3 (y -300..-400 from the top, 150 above the centre) is outside.
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 100})).graphic, rows[0].Get());
    EXPECT_EQ(EventSystem::Raycast(Screen({0, -120})).graphic, rows[2].Get());
    EXPECT_EQ(EventSystem::Raycast(Screen({0, -170})).graphic, nullptr);
    std::vector<CanvasItem> items;
    canvas->Collect(items);
    ASSERT_GE(items.size(), 11u);
    ASSERT_TRUE(items.back().clip);
    // Clip in screen pixels: 400x300 canvas units at half scale, centred.
    EXPECT_NEAR(items.back().clip->width, 200, 1e-3f);
    EXPECT_NEAR(items.back().clip->y, 480 - 75, 1e-3f);
}

TEST_F(ScrollListTest, DraggingScrollsTheContentWithinItsEnds) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    std::vector<float> reported;
    scroll->onValueChanged.Add([&](glm::vec2 p) { reported.push_back(p.y); });
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Move, {0, 350});
    Pointer(PointerPhase::Up, {0, 350});
    // 350 units up of 700 hidden: halfway.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-3f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 0.5f, 1e-3f);
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 120})).graphic, rows[3].Get());

    // Clamped: dragging far past the end stops at the last row.
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Move, {0, 5000});
    Pointer(PointerPhase::Up, {0, 5000});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-3f);
    EXPECT_EQ(EventSystem::Raycast(Screen({0, -100})).graphic, rows[9].Get());

    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 0.0f, 1e-3f);
}

// The wheel over any row reaches the scroll view above it; one notch is scrollSensitivity units,
// down shows what lies below, and the content never passes its ends.
TEST_F(ScrollListTest, TheWheelOverARowScrollsTheViewWithinItsEnds) {
    scroll->scrollSensitivity = 100;
    struct Case { float notches; float contentY; };
    const Case cases[] = {{-1, 100}, {-2.5f, 350}, {1, 250}, {-10, 700}, {-1, 700}, {20, 0}, {1, 0}};
    for (const Case& c : cases) {
        Canvas::UpdateCanvases();
        PointerEvent wheel{PointerPhase::Scroll, 0, Screen({0, 100})};
        wheel.scrollDelta = {0, c.notches};
        EventSystem::Process({wheel});
        EXPECT_NEAR(scroll->content->AnchoredPosition().y, c.contentY, 1e-3f) << "after " << c.notches;
    }
    // A sideways wheel scrolls a vertical list too (right goes down); a drag still works after it.
    PointerEvent tilt{PointerPhase::Scroll, 0, Screen({0, 0})};
    tilt.scrollDelta = {2, 0};
    EventSystem::Process({tilt});
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 200, 1e-3f);
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Move, {0, 100});
    Pointer(PointerPhase::Up, {0, 100});
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 300, 1e-3f);
}

TEST_F(ScrollListTest, TheWheelOutsideEveryScrollViewMovesNothing) {
    PointerEvent wheel{PointerPhase::Scroll, 0, Screen({0, 400})};
    wheel.scrollDelta = {0, -3};
    Canvas::UpdateCanvases();
    EventSystem::Process({wheel});
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 0, 1e-3f);
}

// Reveal moves the content as little as it can so the whole row shows: rows above the view come
// down to its top, rows below come up to its bottom, rows already shown stay.
TEST_F(ScrollListTest, RevealBringsAWholeRowIntoViewWithTheLeastMove) {
    struct Case { int row; float startY; float contentY; };
    const Case cases[] = {{0, 0, 0}, {2, 0, 0}, {3, 0, 100}, {9, 0, 700}, {5, 700, 500}, {0, 350, 0}, {4, 250, 250}};
    for (const Case& c : cases) {
        scroll->content->SetAnchoredPosition({0, c.startY});
        Canvas::UpdateCanvases();
        scroll->Reveal(static_cast<RectTransform&>(rows[size_t(c.row)]->GetTransform()));
        EXPECT_NEAR(scroll->content->AnchoredPosition().y, c.contentY, 1e-3f) << "row " << c.row << " from " << c.startY;
    }
}

} // namespace
