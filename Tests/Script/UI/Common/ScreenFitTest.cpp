/*
 * Covers four independent widgets: a panel that keeps inside the screen's safe area, a helper that
 * scrolls an item to the middle of its view, an image with a slanted outline, and a frame rate
 * label. The first two act on rectangles, so their tests call Layout before reading positions; the
 * label depends on elapsed time and is driven by whole frames. The safe area and the target frame
 * rate belong to the screen and not to a widget, so a test can change them for everything else.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Script/UI/Common/WidgetFixture.h"
#include "Script/UI/Common/SafeAreaPanel.h"
#include "Script/UI/Common/ScrollViewNevigation.h"
#include "Script/UI/Common/ShapeImage.h"
#include "Script/UI/Common/ShowFPS.h"

namespace {

using WidgetTest::WidgetFixture;

// The fixture's canvas covers the 1080x1920 screen at one pixel per unit.
class SafeAreaPanelTest : public WidgetFixture {
protected:
    void TearDown() override {
        // The safe area is static screen state and would otherwise carry over into the next test.
        Engine::Screen::ClearSafeArea();
        WidgetFixture::TearDown();
    }
    SafeAreaPanel& Panel(bool fixTop = true, bool fixBottom = true) {
        Engine::RectTransform& rect = Rect("panel", canvas->GetTransform(), {300, 300});
        auto panel = rect.GetGameObject().AddComponent<SafeAreaPanel>();
        // The flags are set before the first Layout, which is when the panel applies the area.
        panel->fixTop = fixTop;
        panel->fixBottom = fixBottom;
        return *panel;
    }
    static Engine::RectTransform& RectOf(SafeAreaPanel& panel) {
        return static_cast<Engine::RectTransform&>(panel.GetTransform());
    }
};

TEST_F(SafeAreaPanelTest, CornersFollowTheSafeAreaRoundedHalvesToEven) {
    struct Case {
        const char* what;
        Engine::Rect area;
        bool fixTop, fixBottom;
        glm::vec2 upperRight, lowerLeft;
    };
    // The upper right offset is the area's far corner less the screen size, and the lower left is
    // the area's origin. For the rounded corners that is 30 + 1020 - 1080 = -30 and 40 + 1800 -
    // 1920 = -80. In the last case -4.5 and -3.5 both become -4, while 2.5 becomes 2 and 3.5
    // becomes 4. A flag that is off leaves its corner at zero.
    const std::vector<Case> cases = {
        {"whole screen", {0, 0, 1080, 1920}, true, true, {0, 0}, {0, 0}},
        {"notch of 88 at the top", {0, 0, 1080, 1832}, true, true, {0, -88}, {0, 0}},
        {"top left alone", {0, 0, 1080, 1832}, false, true, {0, 0}, {0, 0}},
        {"rounded corners", {30, 40, 1020, 1800}, true, true, {-30, -80}, {30, 40}},
        {"bottom left alone", {30, 40, 1020, 1800}, true, false, {-30, -80}, {0, 0}},
        {"half pixels to even", {2.5f, 3.5f, 1073.0f, 1913.0f}, true, true, {-4, -4}, {2, 4}},
    };
    for (const Case& c : cases) {
        SafeAreaPanel& panel = Panel(c.fixTop, c.fixBottom);
        Engine::Screen::SetSafeArea(c.area);
        Layout();
        EXPECT_EQ(RectOf(panel).AnchorMin(), glm::vec2(0, 0)) << c.what;
        EXPECT_EQ(RectOf(panel).AnchorMax(), glm::vec2(1, 1)) << c.what;
        EXPECT_EQ(RectOf(panel).OffsetMax(), c.upperRight) << c.what;
        EXPECT_EQ(RectOf(panel).OffsetMin(), c.lowerLeft) << c.what;
        // Removed so that the next case starts with a panel of its own, built with its own flags.
        Engine::Destroy(Engine::Ref<Engine::GameObject>(&panel.GetGameObject()));
    }
    // Ties go to the even neighbour on both sides of zero; 2.4 and 2.6 go to the nearest as usual.
    for (auto [value, rounded] : {std::pair{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {-3.5f, -4.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}})
        EXPECT_EQ(SafeAreaPanel::RoundHalfToEven(value), rounded) << value;
}

TEST_F(SafeAreaPanelTest, AppliesOnTheFirstFrameAndThenOnlyWhenTheAreaChanges) {
    SafeAreaPanel& panel = Panel();
    Layout();
    EXPECT_EQ(panel.prevRect, (Engine::Rect{0, 0, 1080, 1920})) << "prevRect starts at zero, so the first frame applies";
    // An offset the panel would never compute from the full screen. It survives as long as the
    // area is not applied again, even through a switch off and on.
    RectOf(panel).SetOffsetMax({-7, -7});
    Layout();
    panel.GetGameObject().SetActive(false);
    panel.GetGameObject().SetActive(true);
    Layout();
    EXPECT_EQ(RectOf(panel).OffsetMax(), glm::vec2(-7, -7)) << "an unchanged area is not applied again";
    Engine::Screen::SetSafeArea({0, 0, 1080, 1800});
    Layout();
    // The top edge is now 1800 - 1920 = -120, so a changed area does replace the offset set by
    // hand.
    EXPECT_EQ(RectOf(panel).OffsetMax(), glm::vec2(0, -120));

    panel.GetGameObject().SetActive(false);
    Engine::Screen::SetSafeArea({0, 0, 1080, 1700});
    Layout();
    EXPECT_EQ(RectOf(panel).OffsetMax(), glm::vec2(0, -120)) << "a disabled panel does not listen";
}

TEST_F(SafeAreaPanelTest, OutsideAnyCanvasItSwitchesItselfOff) {
    auto loose = Engine::GameObject::CreateWith<Engine::RectTransform>("loose")->AddComponent<SafeAreaPanel>();
    Layout();
    // The component turns itself off, as there is no canvas to fit into.
    EXPECT_FALSE(loose->IsEnabled());
}

// A vertical list of 1600 in a 400 x 400 view.
class ScrollViewNevigationTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::RectTransform& view = Rect("scroll", canvas->GetTransform(), {400, 400}, {100, 50});
        Engine::RectTransform& port = Stretched("Viewport", view);
        Engine::RectTransform& list = Rect("Content", port, {0, 1600});
        // Stretched to the view's width and hung from its top edge, so the list grows downwards.
        list.SetAnchors({0, 1}, {1, 1});
        list.SetPivot({0.5f, 1});
        for (int i = 0; i < 8; ++i) {
            // The middle of item i lies 100 + 200 * i below the top of the list, and eight items
            // of 200 fill its 1600.
            items.push_back(&Rect("item" + std::to_string(i), list, {380, 200}, {0, -100.0f - 200.0f * i}));
            items.back()->SetAnchors({0.5f, 1}, {0.5f, 1});
        }
        scroll = view.GetGameObject().AddComponent<Engine::ScrollRect>();
        // Content and viewport are assigned before the helper is added, because it takes both from
        // the ScrollRect.
        scroll->content = Engine::Ref<Engine::RectTransform>(&list);
        scroll->viewport = Engine::Ref<Engine::RectTransform>(&port);
        scroll->horizontal = false;
        nav = view.GetGameObject().AddComponent<ScrollViewNevigation>();
        Engine::Application::RunFrame();
        Layout();
    }
    // Vertical distance from the middle of the view to the middle of the item; zero means centred.
    // It lays out first, so a scroll made just before is already in the positions.
    float CentreGap(const Engine::RectTransform& item) const {
        Layout();
        return ScrollViewNevigation::ConvertLocalPosToWorldPos(item).y - ScrollViewNevigation::ConvertLocalPosToWorldPos(*nav->viewport).y;
    }
    std::vector<Engine::RectTransform*> items;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<ScrollViewNevigation> nav;
};

TEST_F(ScrollViewNevigationTest, InitFindsThePartsAndTheCentreIsTheRectanglesMiddle) {
    EXPECT_EQ(ScrollViewNevigation::instance(), nav.Get());
    EXPECT_EQ(nav->scrollRect.Get(), scroll.Get());
    EXPECT_EQ(nav->viewport.Get(), scroll->viewport.Get());
    EXPECT_EQ(nav->content.Get(), scroll->content.Get());
    // The list hangs from its top: its middle is 800 below its pivot.
    const glm::vec3 pivot = nav->content->Position();
    const glm::vec3 centre = ScrollViewNevigation::ConvertLocalPosToWorldPos(*nav->content);
    EXPECT_NEAR(centre.y, pivot.y - 800.0f, 1e-3f);
    EXPECT_NEAR(centre.x, pivot.x, 1e-3f);
}

TEST_F(ScrollViewNevigationTest, BringsAnItemToTheMiddleAndStopsAtTheEnds) {
    // Height 1 is the top of the list. The list can travel 1600 - 400 = 1200. The middle of item 4
    // lies 900 down, so centring it takes 900 - 200 = 700 of travel, a position of 1 - 700 / 1200,
    // about 0.42.
    scroll->SetNormalizedPosition({0, 1});
    nav->Nevigate(*items[4]);
    EXPECT_NEAR(CentreGap(*items[4]), 0.0f, 0.01f) << "brought to the middle at once with no scroll time";
    const glm::vec2 centred = scroll->NormalizedPosition();
    nav->Nevigate(*items[4]);
    EXPECT_NEAR(scroll->NormalizedPosition().y, centred.y, 1e-5f) << "an item already in the middle stays";
    EXPECT_EQ(scroll->NormalizedPosition().x, centred.x) << "the axis where the list fits the view stays";

    // Centring item 0 would take 100 - 200 = -100 of travel, which is held at the top. Item 7
    // would need 1500 - 200 = 1300, beyond the 1200 there is, and is held at the bottom.
    nav->Nevigate(*items[0]);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f) << "the first item cannot come lower than the top";
    nav->Nevigate(*items[7]);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.0f);
}

TEST_F(ScrollViewNevigationTest, WithAScrollTimeItGlidesThere) {
    // With a time set, the call itself moves nothing. The list is on its way after 0.25 seconds,
    // and the further 0.3 passes the end at 0.5.
    nav->_speedTime = 0.5f;
    scroll->SetNormalizedPosition({0, 1});
    nav->Nevigate(*items[3]);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);
    Tweens(0.25f);
    EXPECT_LT(scroll->NormalizedPosition().y, 1.0f);
    Tweens(0.3f);
    EXPECT_NEAR(CentreGap(*items[3]), 0.0f, 0.01f);
}

class ShapeImageTest : public WidgetFixture {};

TEST_F(ShapeImageTest, TheTopEdgeMovesSideways) {
    Engine::RectTransform& rect = Rect("slant", canvas->GetTransform(), {100, 50});
    auto slant = rect.GetGameObject().AddComponent<ShapeImage>();
    slant->offset = 12;
    Engine::Mesh mesh;
    slant->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // The corners run lower left, upper left, upper right, lower right, around the centre of a
    // 100x50 rectangle. The offset of 12 is added to x at the top alone: -50 becomes -38 and 50
    // becomes 62.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(-50, -25));
    EXPECT_EQ(mesh.vertices[1].position, glm::vec2(-38, 25));
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(62, 25));
    EXPECT_EQ(mesh.vertices[3].position, glm::vec2(50, -25));
}

class ShowFPSTest : public WidgetFixture {};

TEST_F(ShowFPSTest, MeasuresPerIntervalAndShowsTheLastRateEveryFrame) {
    Engine::RectTransform& rect = Rect("fps", canvas->GetTransform(), {200, 50});
    auto label = rect.GetGameObject().AddComponent<Engine::Text>();
    auto meter = rect.GetGameObject().AddComponent<ShowFPS>();
    // Set to another value first, so the 60 read below must come from the meter.
    Engine::Screen::SetTargetFrameRate(30);
    Engine::Application::RunFrame();
    EXPECT_EQ(Engine::Screen::TargetFrameRate(), 60);
    EXPECT_EQ(label->text, "fps: 0") << "no rate before the first interval ends";
    // With the frame above this makes 21 frames, or 0.35 seconds, still short of the half second.
    for (int i = 0; i < 20; ++i) Engine::Application::RunFrame();
    EXPECT_EQ(label->text, "fps: 0");
    // Headless frames are 1/60 s: 30 frames make the first half-second interval.
    for (int i = 0; i < 12; ++i) Engine::Application::RunFrame();
    EXPECT_NEAR(meter->fps, 60.0f, 3.0f);
    ASSERT_EQ(label->text.rfind("fps: ", 0), 0u);
    // The rate is parsed from behind the five characters of "fps: " and must equal the measured
    // value exactly.
    EXPECT_EQ(std::stof(label->text.substr(5)), meter->fps) << label->text;
    // The count starts over with each interval: of the 33 frames run, about 30 belong to the
    // first, and a few are left.
    EXPECT_LT(meter->frames, 5);
}

} // namespace
