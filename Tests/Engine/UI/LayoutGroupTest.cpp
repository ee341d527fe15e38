/*
 * Checks where layout groups put their children and how a content fitter sizes its own rectangle.
 * Each test builds boxes under the fixture's canvas, sets the group's fields, then forces an
 * immediate rebuild, because the placements are read straight after with no frame in between.
 * Expected placements are measured from the parent's top-left corner, so they run in the same
 * direction as the padding and spacing.
 */
#include "Tests/Engine/UI/UiFixture.h"

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"

using namespace Engine;

namespace {

class LayoutGroupTest : public UiTest::UiWorld {
protected:
    // Offsets of a child's rectangle from its parent's top-left corner (x right, y down) and its size.
    static glm::vec4 Placement(const Ref<GameObject>& child) {
        RectTransform& rect = RectOf(child);
        RectTransform& parent = *rect.ParentRect();
        auto corners = RectTransform::RelativeBounds(parent, rect);
        Rect parentRect = parent.GetRect();
        // The bounds are in the parent's local space, where y points up from its pivot, so y is
        // flipped against the parent's top edge. A child whose top is at 245 in a 500-high parent
        // with a centred pivot gets 250 - 245 = 5.
        return {corners.Min().x - parentRect.x, parentRect.y + parentRect.height - corners.Max().y,
                corners.size.x, corners.size.y};
    }
    void ExpectPlacement(const Ref<GameObject>& child, glm::vec4 expected) {
        glm::vec4 actual = Placement(child);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << child->Name() << " component " << i;
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksWithPaddingSpacingAndControlledWidth) {
    auto list = Box("list", Root(), {300, 500});
    auto group = list->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The children are 300 - 10 - 20 = 270 wide; b starts at 5 + 40 + 8
    // = 53 and c at 53 + 70 + 8 = 131.
    group->padding = {10, 20, 5, 0};
    group->spacing = 8;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    auto a = Box("a", RectOf(list), {50, 40});
    auto b = Box("b", RectOf(list), {60, 70});
    auto hidden = Box("hidden", RectOf(list), {60, 70});
    // An inactive child takes neither a slot nor spacing; if it did, c would start at 131 + 70 + 8
    // = 209.
    hidden->SetActive(false);
    auto c = Box("c", RectOf(list), {70, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(list));
    ExpectPlacement(a, {10, 5, 270, 40});
    ExpectPlacement(b, {10, 53, 270, 70});
    ExpectPlacement(c, {10, 131, 270, 30});
}

TEST_F(LayoutGroupTest, HorizontalGroupAlignsItsChildrenAndExpandsFlexibleOnes) {
    auto row = Box("row", Root(), {400, 100});
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->childAlignment = TextAnchor::MiddleCenter;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->spacing = 10;
    auto a = Box("a", RectOf(row), {100, 40});
    auto b = Box("b", RectOf(row), {60, 80});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    // 170 wide in 400: centred leaves 115 on the left; each child centred vertically.
    ExpectPlacement(a, {115, 30, 100, 40});
    ExpectPlacement(b, {225, 10, 60, 80});

    // With widths controlled, the children start from their preferred 100 and 60, and the free 400
    // - 100 - 10 - 60 = 230 goes to b, the only flexible one, making it 290 wide. No space is left
    // to centre, so a starts at 0.
    group->childControlWidth = true;
    auto flexible = b->AddComponent<LayoutElement>();
    flexible->preferredWidth = 60;
    flexible->flexibleWidth = 1;
    a->AddComponent<LayoutElement>()->preferredWidth = 100;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    ExpectPlacement(a, {0, 30, 100, 40});
    ExpectPlacement(b, {110, 10, 290, 80});
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
    auto grid = Box("grid", Root(), {500, 500});
    auto layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 5};
    layout->padding = {20, 0, 10, 0};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    std::vector<Ref<GameObject>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box("cell" + std::to_string(i), RectOf(grid), {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(grid));
    // The cell size replaces the boxes' own 1 x 1. The third column starts at 20 + 2 * (100 + 10)
    // = 240, and the fourth cell wraps to a row at 10 + 50 + 5 = 65.
    ExpectPlacement(cells[0], {20, 10, 100, 50});
    ExpectPlacement(cells[2], {240, 10, 100, 50});
    ExpectPlacement(cells[3], {20, 65, 100, 50});
    ExpectPlacement(cells[4], {130, 65, 100, 50});
    EXPECT_NEAR(layout->PreferredSize().y, 10 + 50 + 5 + 50, 1e-3f);

    layout->constraint = GridLayoutGroup::Constraint::Flexible;  // (500 - 20 + 10) / 110 → 4 columns
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(grid));
    ExpectPlacement(cells[3], {350, 10, 100, 50});
    ExpectPlacement(cells[4], {20, 65, 100, 50});
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsContentToItsChildrenOnImmediateRebuild) {
    auto content = Box("content", Root(), {300, 0});
    RectOf(content).SetPivot({0.5f, 1});
    auto group = content->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {0, 0, 4, 6};
    // The rows are created with height 0, so the group has to control their height for the
    // preferred 50 to apply.
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto fitter = content->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) Box("row", RectOf(content), {300, 0})->AddComponent<LayoutElement>()->preferredHeight = 50;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(content));
    EXPECT_NEAR(RectOf(content).Size().y, 4 + 4 * 50 + 3 * 10 + 6, 1e-3f);
    // Growing from the top: the top edge stays where the pivot is.
    EXPECT_NEAR(RectOf(content).GetRect().y + RectOf(content).GetRect().height, 0.0f, 1e-3f);
}

} // namespace
