/*
 * Checks which images a UIGrayGroup greys and at what moment it picks them. Both tests build a
 * small widget tree under the fixture's canvas, add the group to the root object and run a frame
 * so that the group can start. What the group has gathered in imgs by then decides what SetGray
 * and SetNormal touch afterwards.
 */
#include "Engine/Core/Application.h"
#include "Engine/UI/Text.h"
#include "Tests/Script/UI/Common/WidgetFixture.h"
#include "Script/UI/Common/UIGrayGroup.h"

namespace {

class UIGrayGroupTest : public WidgetTest::WidgetFixture {};

TEST_F(UIGrayGroupTest, GreysOnlyTheImagesActiveAtItsStartAndRestoresThose) {
    Engine::RectTransform& root = Hit("card", canvas->GetTransform(), {100, 100});
    Engine::Ref<Engine::Image> face = root.GetGameObject().GetComponent<Engine::Image>();
    Engine::Ref<Engine::Image> icon = Hit("icon", root, {50, 50}).GetGameObject().GetComponent<Engine::Image>();
    Engine::RectTransform& hidden = Hit("mark", root, {20, 20});
    Engine::Ref<Engine::Image> mark = hidden.GetGameObject().GetComponent<Engine::Image>();
    // Must be switched off before the frame below runs, since the group gathers its images then;
    // activating it later does not bring it in.
    hidden.GetGameObject().SetActive(false);
    Engine::Ref<Engine::Text> label = Rect("name", root, {80, 30}).GetGameObject().AddComponent<Engine::Text>();
    label->color = Engine::Color(1, 0.5f, 0, 1);
    Engine::Ref<UIGrayGroup> group = root.GetGameObject().AddComponent<UIGrayGroup>();
    Engine::Application::RunFrame();
    // The two are the image on the root itself and the icon below it.
    ASSERT_EQ(group->imgs.size(), 2u);

    hidden.GetGameObject().SetActive(true);
    group->SetGray();
    EXPECT_TRUE(group->IsGray());
    EXPECT_TRUE(face->grey);
    EXPECT_TRUE(icon->grey);
    EXPECT_FALSE(mark->grey) << "not active when the group started";
    EXPECT_EQ(label->color, Engine::Color(1, 0.5f, 0, 1)) << "texts keep their colour";

    mark->grey = true;  // greyed by someone else
    group->SetNormal();
    EXPECT_FALSE(group->IsGray());
    EXPECT_FALSE(face->grey);
    EXPECT_FALSE(icon->grey);
    EXPECT_TRUE(mark->grey) << "only the group's own images are restored";
}

TEST_F(UIGrayGroupTest, AGreyingBeforeTheStartGathersThenAndAnEmptyGroupDoesNothing) {
    Engine::RectTransform& root = Rect("card", canvas->GetTransform(), {100, 100});
    Engine::Ref<UIGrayGroup> group = root.GetGameObject().AddComponent<UIGrayGroup>();
    // No frame has run yet, so this call does the gathering itself and finds no image. The one
    // added next stays outside the group even after the frame.
    group->SetGray();
    EXPECT_TRUE(group->imgs.empty());
    Engine::Ref<Engine::Image> late = Hit("late", root, {10, 10}).GetGameObject().GetComponent<Engine::Image>();
    Engine::Application::RunFrame();
    group->SetGray();
    EXPECT_FALSE(late->grey) << "the group is gathered once";
}

} // namespace
