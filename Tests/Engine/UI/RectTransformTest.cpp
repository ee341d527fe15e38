/*
 * Checks how a rectangle's size and position follow from its anchors, pivot, anchored position and
 * size delta, and how points map between screen, canvas and world. Most tests place boxes under
 * the fixture's canvas and compare with numbers worked out by hand. The last one instead
 * recomputes each rectangle from its fields up the parent chain and demands an exact match after
 * every kind of change, so that a rectangle kept from before the change is caught.
 */
#include "Tests/Engine/UI/UiFixture.h"

#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Render/Camera.h"

#include <functional>

using namespace Engine;

namespace {

class RectTransformTest : public UiTest::UiWorld {};

constexpr float kTolerance = 1e-3f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    // Parent 400x300 with its pivot at the centre: its rect spans (-200,-150) to (200,150).
    auto parent = Box("parent", Root(), {400, 300});
    // The first row of vectors is what gets set, the second what must be read back.
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        glm::vec2 size, localPosition, offsetMin, offsetMax;
    };
    // Anchors pick a point or span in the parent, and the anchored position runs from there to the
    // pivot. For the top-left case the anchor is (-200, 150), so the local position is (-195,
    // 145); the offsets are the lower-left and upper-right corners seen from the anchor, (5, -5 -
    // 40) and (5 + 80, -5). For the stretched case the size delta is added to the parent's size:
    // 400 - 20 = 380 and 300 - 10 = 290.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {100, 50}, {10, 20}, {-40, -5}, {60, 45}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {80, 40}, {80, 40}, {-195, 145}, {5, -45}, {85, -5}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {380, 290}, {0, 0}, {10, 5}, {-10, -5}},
        {"stretch width, bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {0, 60}, {400, 60}, {0, -138}, {0, 12}, {0, 72}},
        {"pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {50, 50}, {50, 50}, {192, 0}, {-58, -25}, {-8, 25}},
    };
    for (const Case& c : cases) {
        auto child = Box(c.name, RectOf(parent), {0, 0});
        RectTransform& rect = RectOf(child);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectNear(rect.Size(), c.size, std::string(c.name) + " size");
        ExpectNear(glm::vec2(rect.LocalPosition()), c.localPosition, std::string(c.name) + " position");
        ExpectNear(rect.OffsetMin(), c.offsetMin, std::string(c.name) + " offsetMin");
        ExpectNear(rect.OffsetMax(), c.offsetMax, std::string(c.name) + " offsetMax");
        // A rectangle's own space has its origin at the pivot, so the lower-left corner is minus
        // the pivot's share of the size.
        ExpectNear(rect.GetRect().Min(), -c.pivot * c.size, std::string(c.name) + " rect");

        // Writing the offsets back gives the same placement.
        rect.SetOffsetMin(c.offsetMin + glm::vec2(1, 2));
        rect.SetOffsetMax(c.offsetMax + glm::vec2(3, 4));
        // Read after both writes, so setting the maximum must not have disturbed the minimum.
        ExpectNear(rect.OffsetMin(), c.offsetMin + glm::vec2(1, 2), std::string(c.name) + " set offsetMin");
        ExpectNear(rect.OffsetMax(), c.offsetMax + glm::vec2(3, 4), std::string(c.name) + " set offsetMax");
        // The minimum moved by (1, 2) and the maximum by (3, 4), so the size grows by the
        // difference: 100 x 50 becomes 102 x 52.
        ExpectNear(rect.Size(), c.size + glm::vec2(2, 2), std::string(c.name) + " size after offsets");
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    auto parent = Box("parent", Root(), {400, 300});
    auto child = Box("child", RectOf(parent), {0, 0});
    RectOf(child).SetAnchors({0, 0}, {1, 1});
    RectOf(child).SetOffsetMin({10, 10});
    RectOf(child).SetOffsetMax({-10, -10});
    // The parent changes only after the child's offsets are set, and the child is not touched
    // again, so its corners have to pick up the new size and pivot by themselves.
    RectOf(parent).SetSizeDelta({600, 300});
    RectOf(parent).SetPivot({0, 0});
    // Corners run from bottom-left through top-left to top-right. The child spans 10 to 590 by 10
    // to 290 units from the parent's lower-left corner, which at half scale is 5 to 295 by 5 to
    // 145 pixels.
    auto corners = RectOf(child).WorldCorners();
    // Canvas is 0.5 screen pixels per unit, centred at (270, 480); parent now starts at its pivot.
    ExpectNear(glm::vec2(corners[0]), glm::vec2(270 + 5, 480 + 5), "bottom-left");
    ExpectNear(glm::vec2(corners[2]), glm::vec2(270 + 295, 480 + 145), "top-right");
    ExpectNear(glm::vec2(corners[1]), glm::vec2(275, 625), "top-left");
}

TEST_F(RectTransformTest, LocalPositionSetDirectlyIsReadBackIntoTheAnchoredPosition) {
    auto parent = Box("parent", Root(), {400, 300});
    auto child = Box("child", RectOf(parent), {10, 10});
    RectTransform& rect = RectOf(child);
    rect.SetAnchors({0, 0}, {0, 0});
    // The parent's lower-left corner, the child's anchor, is at (-200, -150), so this position
    // lies (50, 50) from it.
    rect.SetLocalPosition({-150, -100, 5});
    ExpectNear(rect.AnchoredPosition(), {50, 50}, "read back");
    RectOf(parent).SetSizeDelta({800, 300});
    // The placement is brought up to date before the local position is read. The corner is now at
    // -400, so x becomes -400 + 50 = -350.
    rect.UpdatePlacementChain();
    // Still 50 units from the parent's (now further away) lower-left corner; z is kept.
    EXPECT_NEAR(rect.LocalPosition().x, -350, kTolerance);
    EXPECT_NEAR(rect.LocalPosition().z, 5, kTolerance);
}

TEST_F(RectTransformTest, AFreshCopyMovedBeforeItsFirstPlacementKeepsTheMove) {
    auto parent = Box("parent", Root(), {400, 300});
    auto original = Box("widget", RectOf(parent), {100, 40}, {30, 0});
    Ref<GameObject> copy = Instantiate(*original, &RectOf(parent), false);
    RectTransform& rect = RectOf(copy);
    // Moved before anything has read the copy's placement: the first placement must take this
    // position over and not put back the (30, 0) copied from the original.
    rect.SetLocalPosition({0, -205, 0});
    ExpectNear(glm::vec2(rect.LocalPosition()), {0, -205}, "kept at the first placement");
    ExpectNear(rect.AnchoredPosition(), {0, -205}, "read back");
    Ref<GameObject> untouched = Instantiate(*original, &RectOf(parent), false);
    ExpectNear(RectOf(untouched).AnchoredPosition(), {30, 0}, "a copy nobody moved keeps its anchored position");
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsThroughTheCanvasScale) {
    auto panel = Box("panel", Root(), {200, 100}, {100, -200});
    RectOf(panel).SetLocalScale({2, 2, 1});
    RectTransform& rect = RectOf(panel);
    // The point is (40, 20) canvas units from the panel's centre; dividing by the panel's scale of
    // 2 gives (20, 10).
    auto local = rect.ScreenPointToLocal(UiTest::UiWorld::Screen({100 + 40, -200 + 20}), nullptr);
    ASSERT_TRUE(local);
    ExpectNear(*local, {20, 10}, "local");
    // The scale also doubles the half width from 100 to 200 units, so 190 is inside and 210
    // outside.
    EXPECT_TRUE(rect.ContainsScreenPoint(UiTest::UiWorld::Screen({100 + 190, -200}), nullptr));
    EXPECT_FALSE(rect.ContainsScreenPoint(UiTest::UiWorld::Screen({100 + 210, -200}), nullptr));
}

TEST_F(RectTransformTest, WorldCanvasMapsThroughTheCamera) {
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 4.8f;  // 100 screen pixels per world unit on a 960-pixel screen
    auto world = GameObject::CreateWith<RectTransform>("WorldCanvas");
    auto worldCanvas = world->AddComponent<Canvas>();
    worldCanvas->renderMode = RenderMode::WorldSpace;
    RectOf(world).SetSizeDelta({400, 200});
    RectOf(world).SetLocalScale({0.01f, 0.01f, 0.01f});
    RectOf(world).SetPosition({1, 2, 0});
    // At 0.01 scale the canvas is 4 x 2 world units around (1, 2), which puts its lower-left
    // corner at (-1, 1).
    auto corners = RectOf(world).WorldCorners();
    ExpectNear(glm::vec2(corners[0]), {-1, 1}, "world bottom-left");
    // World (1, 2) is 100 pixels right of and 200 above the screen's centre, since the camera
    // looks at the world's origin.
    auto local = RectOf(world).ScreenPointToLocal({270 + 100, 480 + 200}, camera.Get());
    ASSERT_TRUE(local);
    ExpectNear(*local, {0, 0}, "centre under the camera");
    EXPECT_NEAR(worldCanvas->WorldToScreen({1, 2, 0}).x, 370, kTolerance);
}

TEST_F(RectTransformTest, RelativeBoundsEncloseTheTargetInAnotherSpace) {
    auto space = Box("space", Root(), {400, 400}, {100, 0});
    auto target = Box("target", Root(), {40, 20}, {150, 50});
    RectOf(target).SetLocalEulerAngles({0, 0, 90});
    // Both boxes share a parent, so the centre is (150, 50) - (100, 0). The quarter turn swaps the
    // enclosing width and height.
    Bounds bounds = RectTransform::RelativeBounds(RectOf(space), RectOf(target));
    ExpectNear(glm::vec2(bounds.center), {50, 50}, "centre");
    ExpectNear(glm::vec2(bounds.size), {20, 40}, "rotated size");
}

} // namespace

namespace {

// The rectangle worked out afresh from the fields up the chain, nothing kept.
Rect FreshRect(const RectTransform& rect) {
    // Recurses to the topmost rectangle, which has no parent size to stretch over and so is as
    // large as its size delta. A child anchored from 0 to 0.5 across a 1080-wide parent with a
    // size delta of 400 is 540 + 400 = 940 wide.
    const RectTransform* parent = rect.ParentRect();
    const glm::vec2 parentSize = parent ? FreshRect(*parent).Size() : glm::vec2(0.0f);
    const glm::vec2 size = parentSize * (rect.AnchorMax() - rect.AnchorMin()) + rect.SizeDelta();
    return {-rect.Pivot().x * size.x, -rect.Pivot().y * size.y, size.x, size.y};
}

// Uses exact equality, without the tolerance used above, so even a rounding difference from the
// fresh calculation fails.
void ExpectSameRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.width, expected.width) << what;
    EXPECT_EQ(actual.height, expected.height) << what;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

TEST_F(RectTransformTest, AKeptRectangleFollowsEveryChangeOfItsInputsOrAnyAbove) {
    // The outer, mid and leaf boxes are nested; other stands beside outer under the canvas.
    struct Chain {
        RectTransform *outer, *mid, *leaf, *other;
    };
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    const Case cases[] = {
        {"size of the top", [](Chain& c) { c.outer->SetSizeDelta({500, 320}); }},
        {"anchors", [](Chain& c) { c.mid->SetAnchors({0.1f, 0.2f}, {0.7f, 0.9f}); }},
        {"anchor min", [](Chain& c) { c.mid->SetAnchorMin({0.3f, 0.0f}); }},
        {"anchor max", [](Chain& c) { c.mid->SetAnchorMax({0.8f, 0.6f}); }},
        {"own pivot", [](Chain& c) { c.leaf->SetPivot({0.0f, 1.0f}); }},
        {"pivot above", [](Chain& c) { c.mid->SetPivot({1.0f, 0.25f}); }},
        {"offset min", [](Chain& c) { c.mid->SetOffsetMin({30, 5}); }},
        {"offset max", [](Chain& c) { c.mid->SetOffsetMax({-40, -15}); }},
        {"size along anchors", [](Chain& c) { c.mid->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 77); }},
        {"inset from an edge", [](Chain& c) { c.mid->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 90); }},
        {"new parent", [](Chain& c) { c.mid->SetParent(c.other, false); }},
        {"new parent above", [](Chain& c) { c.outer->SetParent(c.other, false); }},
        {"taken out of the tree", [](Chain& c) { c.outer->SetParent(nullptr, false); }},
        {"fields loaded", [](Chain& c) {
             // Replaces the fields of mid with those of other through JSON text. A failed
             // ASSERT_TRUE leaves only this lambda, so the checks in the loop still run.
             std::string error;
             ASSERT_TRUE(Serialization::FromJsonText(*c.mid, Serialization::ToJsonText(*c.other), error)) << error;
         }},
        {"screen size", [](Chain&) {
             // The shape of the screen has to change, not just its scale: at the same proportions
             // the canvas would keep its size in units and no rectangle would move.
             Screen::SetSize(720, 960);
             Canvas::UpdateCanvases();
         }},
    };
    for (const Case& testCase : cases) {
        auto outer = Box("outer", Root(), {400, 300});
        auto mid = Box("mid", RectOf(outer), {-20, -10});
        auto leaf = Box("leaf", RectOf(mid), {-6, 40});
        auto other = Box("other", Root(), {200, 500});
        RectOf(outer).SetAnchors({0, 0}, {0.5f, 1});
        RectOf(mid).SetAnchors({0, 0}, {1, 1});
        RectOf(leaf).SetAnchors({0, 0.5f}, {1, 0.5f});
        RectOf(leaf).SetPivot({0.25f, 0.5f});
        Chain chain{&RectOf(outer), &RectOf(mid), &RectOf(leaf), &RectOf(other)};
        // Reading before the change matters: it gives the rectangles a chance to be kept, so that
        // a stale one would show up afterwards.
        const Rect before = chain.leaf->GetRect();
        const Rect midBefore = chain.mid->GetRect();
        ExpectSameRect(before, FreshRect(*chain.leaf), std::string(testCase.name) + " before");
        testCase.change(chain);
        const Rect after = chain.leaf->GetRect();
        // Guards against a case that tests nothing. The mid rectangle counts too, because a new
        // pivot or height there leaves the leaf's own rectangle as it was.
        EXPECT_FALSE(SameRect(before, after) && SameRect(midBefore, chain.mid->GetRect()))
            << testCase.name << ": the change should move a rectangle";
        ExpectSameRect(after, FreshRect(*chain.leaf), testCase.name);
        ExpectSameRect(chain.mid->GetRect(), FreshRect(*chain.mid), std::string(testCase.name) + " mid");
        EXPECT_EQ(chain.leaf->Size(), FreshRect(*chain.leaf).Size()) << testCase.name << " size";
        // Puts the screen back, so that the next case starts from the same canvas size.
        Screen::SetSize(540, 960);
        Canvas::UpdateCanvases();
    }
}
