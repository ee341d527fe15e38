/*
 * Checks which canvases count as roots and in what order they are listed, by moving, adding,
 * switching off and destroying canvases and asking again after each change. The fixture's own
 * canvas takes part in both tests, as the one above at first and as a member of the order. No
 * update is called between a change and the question, so the answers have to be current at once.
 */
#include "Tests/Engine/UI/UiFixture.h"

#include <algorithm>

using namespace Engine;

namespace {

class CanvasTest : public UiTest::UiWorld {
protected:
    // Compares addresses, so the very canvas passed in has to be in the list.
    static bool Listed(const Canvas& wanted) {
        const std::vector<Canvas*> roots = Canvas::RootCanvasesInOrder();
        return std::find(roots.begin(), roots.end(), &wanted) != roots.end();
    }
};

// Whether a canvas is a root follows every change above it, asked again after each.
TEST_F(CanvasTest, ACanvasIsARootOnlyWhileNoCanvasIsAboveIt) {
    auto holder = Box("holder", Root(), {100, 100});
    auto inner = Box("inner", RectOf(holder), {50, 50})->AddComponent<Canvas>();
    EXPECT_FALSE(inner->IsRootCanvas()) << "under the screen canvas";
    EXPECT_FALSE(Listed(*inner));

    auto loose = GameObject::CreateWith<RectTransform>("loose");
    holder->GetTransform().SetParent(&loose->GetTransform(), false);
    EXPECT_TRUE(inner->IsRootCanvas()) << "moved out from under it";
    EXPECT_TRUE(Listed(*inner));

    auto added = loose->AddComponent<Canvas>();
    EXPECT_FALSE(inner->IsRootCanvas()) << "a canvas added above";
    added->SetEnabled(false);
    EXPECT_FALSE(inner->IsRootCanvas()) << "a switched-off canvas above still holds it";
    Destroy(added.Get());
    EXPECT_TRUE(inner->IsRootCanvas()) << "the canvas above destroyed";

    holder->GetTransform().SetParent(&Root(), false);
    EXPECT_FALSE(inner->IsRootCanvas()) << "moved back";
    EXPECT_TRUE(canvas->IsRootCanvas());
}

} // namespace

namespace {

// The order is asked every frame; a changed sort key or a canvas switched off shows at the next asking.
TEST_F(CanvasTest, RootOrderFollowsSortKeysAndSwitchedOffCanvases) {
    auto back = GameObject::CreateWith<RectTransform>("back")->AddComponent<Canvas>();
    back->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = 1;
    EXPECT_EQ(Canvas::RootCanvasesInOrder(), (std::vector<Canvas*>{back.Get(), canvas.Get()}));
    back->renderMode = RenderMode::ScreenSpaceOverlay;
    // With 2 against the 1 of the fixture's canvas, back moves from first to last: higher keys
    // come later.
    back->sortingOrder = 2;
    EXPECT_EQ(Canvas::RootCanvasesInOrder(), (std::vector<Canvas*>{canvas.Get(), back.Get()}));
    // Switched off, a canvas leaves the list, although the test above shows that it still keeps
    // canvases below it from being roots.
    back->SetEnabled(false);
    EXPECT_EQ(Canvas::RootCanvasesInOrder(), (std::vector<Canvas*>{canvas.Get()}));
}

} // namespace
