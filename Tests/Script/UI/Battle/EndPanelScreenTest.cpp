/*
 * Opens the shipped result panel under a hand-built canvas and checks what the player would see,
 * first through the object tree and then against a golden image. Open shows the panel through
 * EndPanel::Show, replaces the rolled drops with the test's own list and runs a few frames; the
 * helpers then collect the visible cells, their faces, texts and bounds. Fixing the drops takes
 * chance out of both the checks and the picture.
 */
#include <SDL.h>

#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Font.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Script/Core/GameState.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/UI/UILayer.h"
#include "Tests/Engine/UI/GoldenImage.h"
#include "Tests/Script/SceneFixture.h"
#include "Script/UI/DropItemView.h"
#include "Script/UI/Battle/EndPanel.h"

namespace {

using Config::DropItem;
using Config::DropType;

// The shipped result panel on a phone screen of its own, with the drops the test lists.
class EndPanelScreenTest : public GameTest::ShippedSceneTest {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so the scene is not booted and the test body does
        // not run.
        if (Engine::Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
        ShippedSceneTest::SetUp();
        Engine::Ref<Engine::GameObject> ui = Engine::GameObject::CreateWith<Engine::RectTransform>("UI");
        ui->AddComponent<Engine::Canvas>();
        ui->AddComponent<Engine::CanvasScaler>();
        Engine::Ref<Engine::GameObject> tip = Engine::GameObject::CreateWith<Engine::RectTransform>("TipLayer", &ui->GetTransform());
        auto& rect = static_cast<Engine::RectTransform&>(tip->GetTransform());
        // Anchors from 0 to 1 with no size delta stretch the layer over its whole parent, so the
        // panel is laid out against the full canvas.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        // EndPanel::Show puts the panel on the tip layer and throws when there is none, so the
        // layer must exist before Open.
        tip->AddComponent<Manager::UILayer>();
        // Must match the drop group that Open overwrites, since the panel reads the drops of the
        // current level.
        GameUtility::GameState::level = 3;
    }

    // Opens the panel, then shows `drops` as the level's last roll.
    Engine::Ref<EndPanel> Open(bool win, const std::vector<DropItem>& drops) {
        EndPanel::Show(win);
        const auto& children = Manager::UILayer::GetTipLayer().Children();
        // The newest panel is the last child. Without one the result is an empty reference, which
        // the tests assert on before using it.
        Engine::Ref<EndPanel> panel = children.empty() ? Engine::Ref<EndPanel>() : children.back().As<EndPanel>();
        if (panel && win) {
            // Show has already rolled drops of its own by now, so the list is replaced afterwards
            // and the view rebuilt from it. A loss skips this and ignores the drops argument.
            panel->levelListConfig->GetDropGroup(3)->dropItems = drops;
            panel->SetDropListView();
        }
        Frames(3);
        return panel;
    }
    static std::vector<Engine::Ref<DropItemView>> Cells(EndPanel& panel) {
        std::vector<Engine::Ref<DropItemView>> cells;
        // Cells hidden by themselves or by a parent are left out, so the count can be compared
        // with the number of drops.
        for (auto& cell : panel.dropParent->GetGameObject().GetComponentsInChildren<DropItemView>())
            if (cell->GetGameObject().ActiveInHierarchy()) cells.push_back(cell);
        return cells;
    }
    // The faces shown in a cell (its tag label is not a face).
    static std::vector<const Engine::GameObject*> ShownFaces(DropItemView& cell) {
        std::vector<const Engine::GameObject*> shown;
        // Looks at direct children and their own active flag, so a face's inner nodes are not
        // counted.
        for (Engine::Transform* face : cell.GetTransform().Children())
            if (face->GetGameObject().ActiveSelf() && face->GetGameObject().Name() != "tag") shown.push_back(&face->GetGameObject());
        return shown;
    }
    static bool Inside(const Engine::RectTransform& inner, const Engine::RectTransform& outer) {
        // The inner bounds are taken in the outer rectangle's space, with half a unit of slack for
        // rounding: in an outer span of 0 to 100 the inner may reach from -0.5 to 100.5.
        const Engine::Bounds b = Engine::RectTransform::RelativeBounds(outer, inner);
        const Engine::Rect r = outer.GetRect();
        return b.Min().x >= r.Min().x - 0.5f && b.Max().x <= r.Max().x + 0.5f && b.Min().y >= r.Min().y - 0.5f &&
               b.Max().y <= r.Max().y + 0.5f;
    }
    static std::string TextAt(const Engine::Component& face, const char* path) {
        Engine::Transform* found = face.GetTransform().Find(path);
        // A missing node yields a readable text such as "(no level/text)", so the comparison fails
        // with the path in its message. A node that is found must carry a Text.
        return found ? found->GetGameObject().GetComponent<Engine::Text>()->text : "(no " + std::string(path) + ")";
    }
};

TEST_F(EndPanelScreenTest, EightDropsEachShowTheirOwnFaceAndFitThePhone) {
    std::vector<DropItem> drops = {
        {"手里剑", DropType::技能, 1}, {"鬼斩", DropType::技能, 2},   {"紧急包扎", DropType::技能, 1},
        {"妖刀村正", DropType::装备, 1}, {"斗笠", DropType::装备, 2}, {"布衣", DropType::装备, 1},
        {"钱币", DropType::钱币, 250},  {"钱币", DropType::钱币, 80}};
    // The second gold entry becomes the one repeating drop, which gives the last cell a different
    // tag from the others.
    drops.back().repead = true;
    Engine::Ref<EndPanel> panel = Open(true, drops);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->dropParent->GetGameObject().ActiveSelf());
    const auto cells = Cells(*panel);
    // Cells and drops are paired by index below, so a differing count has to stop the test.
    ASSERT_EQ(cells.size(), drops.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(drops[i].id);
        DropItemView& cell = *cells[i];
        const Engine::Component* face = nullptr;
        if (drops[i].type == DropType::技能) {
            ASSERT_TRUE(cell.cardView);
            face = cell.cardView.Get();
            EXPECT_EQ(TextAt(*face, "name"), drops[i].id);
        } else if (drops[i].type == DropType::钱币) {
            ASSERT_TRUE(cell.goldView);
            face = cell.goldView.Get();
            // A gold drop carries its amount in level, so the first one must read "250".
            EXPECT_EQ(TextAt(*face, "level/text"), std::to_string(drops[i].level));
        } else {
            ASSERT_TRUE(cell.equipView);
            face = &cell.equipView->GetTransform();
        }
        // Comparing the whole list catches a wrong face as well as a second one left visible.
        EXPECT_EQ(ShownFaces(cell), std::vector<const Engine::GameObject*>{&face->GetGameObject()}) << "only its own face";
        // Only the last of the eight cells, index 7, holds the repeating drop.
        EXPECT_EQ(TextAt(cell, "tag"), i + 1 == cells.size() ? "每次通关" : "首次通关") << "each tile says which clear gives it";
        ASSERT_TRUE(panel->dropPanel);
        EXPECT_TRUE(Inside(static_cast<const Engine::RectTransform&>(cell.GetTransform()), *panel->dropPanel)) << "on the drops' own panel";
        // Every corner of the cell lies on the screen.
        const auto& rect = static_cast<const Engine::RectTransform&>(cells[i]->GetTransform());
        // Lying inside the drop panel does not prove that a cell is on the screen, so the corners
        // are also converted to pixels through the root canvas.
        const Engine::Canvas& canvas = cells[i]->GetGameObject().GetComponentInParent<Engine::Canvas>()->RootCanvas();
        for (const glm::vec3& world : rect.WorldCorners()) {
            const glm::vec2 corner = canvas.WorldToScreen(world);
            EXPECT_GE(corner.x, 0.0f);
            EXPECT_LE(corner.x, float(Engine::Screen::Width()));
            EXPECT_GE(corner.y, 0.0f);
            EXPECT_LE(corner.y, float(Engine::Screen::Height()));
        }
    }
    EXPECT_TRUE(UiTest::MatchesGolden(UiTest::DrawScreen(), "end-panel-eight-drops"));
}

TEST_F(EndPanelScreenTest, ALossShowsNoDropRow) {
    Engine::Ref<EndPanel> panel = Open(false, {});
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->dropParent->GetGameObject().ActiveSelf());
    ASSERT_TRUE(panel->dropPanel);
    EXPECT_FALSE(panel->dropPanel->GetGameObject().ActiveSelf()) << "nor its panel";
    EXPECT_TRUE(panel->fail->GetGameObject().ActiveSelf());
    EXPECT_TRUE(UiTest::MatchesGolden(UiTest::DrawScreen(), "end-panel-loss"));
}

} // namespace
