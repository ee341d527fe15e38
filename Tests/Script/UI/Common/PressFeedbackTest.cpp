/*
 * Tests what a press does to selectable cells and to scaled buttons: the sound, the shrinking, the
 * click event and the selection mark. A cell raises OnSelected on a click, and a list that has
 * subscribed to it decides which cell shows its mark. Scale changes run as tweens, which the tests
 * advance by hand with Tweens; 0.3 seconds carries one to its end and 0.05 stops it midway. The
 * button tests use their own fixture, because a button returns to its starting scale while a cell
 * returns to one.
 */
#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Script/UI/Common/WidgetFixture.h"
#include "Script/UI/Common/ButtonScale.h"
#include "Script/UI/Common/SelectorList.h"

namespace {

using WidgetTest::WidgetFixture;

// A cell that reports itself, as the menu cells do.
class Cell : public SelectAble<Cell> {
public:
    void Awake() override { info(this); }
};

class CellList : public SelectorList<Cell> {};

class PressFeedbackTest : public WidgetFixture {
protected:
    Cell& MakeCell(const std::string& name, float x, bool withSelectedChild = true) {
        Engine::RectTransform& rect = Hit(name, canvas->GetTransform(), {200, 100}, {x, 0});
        // Created hidden and before the Cell is added, so the cell begins unselected with its mark
        // in place.
        if (withSelectedChild) Rect("selected", rect, {200, 100}).GetGameObject().SetActive(false);
        return *rect.GetGameObject().AddComponent<Cell>();
    }
    // Needs a cell that has the child, as a bare cell's selectedNode is null.
    static bool Shows(Cell& cell) { return cell.selectedNode()->GetGameObject().ActiveSelf(); }
};

TEST_F(PressFeedbackTest, SelectorListKeepsOneCellAndTogglesTheSelectedOne) {
    SelectorList<Cell>& list = *Engine::GameObject::Create("list")->AddComponent<CellList>();
    Cell& a = MakeCell("A", -300);
    Cell& b = MakeCell("B", 300);
    for (Cell* cell : {&a, &b}) {
        // Refilling removes before adding, so the handler is held once.
        cell->OnSelected.Remove(&list, &SelectorList<Cell>::OnItemSelect);
        cell->OnSelected.Add(&list, &SelectorList<Cell>::OnItemSelect);
        // The second round stands for a refill. Were the handler held twice, one click would
        // select the cell and at once deselect it.
        cell->OnSelected.Remove(&list, &SelectorList<Cell>::OnItemSelect);
        cell->OnSelected.Add(&list, &SelectorList<Cell>::OnItemSelect);
    }
    struct Step {
        Cell* clicked;
        bool aShows, bShows;
        Cell* last;
    };
    // A click on another cell moves the mark; a click on the marked cell removes it and leaves
    // lastSelected null; a further click marks it again.
    const std::vector<Step> steps = {
        {&a, true, false, &a}, {&b, false, true, &b}, {&b, false, false, nullptr}, {&b, false, true, &b}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Click(steps[i].clicked->GetGameObject());
        EXPECT_EQ(Shows(a), steps[i].aShows) << "click " << i;
        EXPECT_EQ(Shows(b), steps[i].bShows) << "click " << i;
        EXPECT_EQ(list.lastSelected.Get(), steps[i].last) << "click " << i;
    }
    EXPECT_EQ(ClickSounds(), 4);
}

TEST_F(PressFeedbackTest, ClickPlaysOneSoundAndRaisesOncePerHandler) {
    Cell& cell = MakeCell("cell", 0);
    std::vector<std::string> heard;
    cell.OnSelected.Add([&](Cell* item) { heard.push_back("first " + item->GetGameObject().Name()); });
    cell.OnSelected.Add([&](Cell* item) { heard.push_back("second " + item->GetGameObject().Name()); });
    Click(cell.GetGameObject());
    // Handlers run in the order they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"first cell", "second cell"}));
    EXPECT_EQ(ClickSounds(), 1);

    // A press released off the cell is no click.
    Press(cell.GetGameObject());
    // The pointer goes up in the screen's corner, far from the cell at the centre.
    Pointer(Engine::PointerPhase::Up, {5, 5});
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(ClickSounds(), 1);
}

TEST_F(PressFeedbackTest, ACellWithoutSelectedChildIgnoresSelectButCannotBeRead) {
    Cell& cell = MakeCell("bare", 0, false);
    EXPECT_EQ(cell.selectedNode(), nullptr);
    // Setting the state does nothing here, while reading it throws, and Toggle throws as well.
    cell.Select(true);
    EXPECT_THROW((void)cell.selected(), std::runtime_error);
    EXPECT_THROW(cell.Toggle(), std::runtime_error);
}

TEST_F(PressFeedbackTest, CellShrinksWhilePressedAndRestsAtOneWhateverItsTemplateScale) {
    Cell& cell = MakeCell("cell", 0);
    // Both targets are absolute: from 2 the press goes to 0.95 rather than 1.9, and the release
    // ends at 1, not back at 2.
    cell.GetTransform().SetLocalScale({2, 2, 2});
    Press(cell.GetGameObject());
    Tweens(0.3f);
    EXPECT_FLOAT_EQ(cell.GetTransform().LocalScale().x, 0.95f);
    Release(cell.GetGameObject());
    Tweens(0.3f);
    EXPECT_EQ(cell.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(PressFeedbackTest, AQuickTapRunsOneScaleTweenAndEndsAtRest) {
    Cell& cell = MakeCell("cell", 0);
    Press(cell.GetGameObject());
    Tweens(0.05f);
    Release(cell.GetGameObject());
    EXPECT_EQ(Engine::TweenManager::ActiveCount(), 1) << "the release ends the press tween";
    Tweens(0.3f);
    EXPECT_EQ(cell.GetTransform().LocalScale(), glm::vec3(1.0f));

    // Hidden in mid-press, the cell comes back at rest size and stays there.
    Press(cell.GetGameObject());
    Tweens(0.05f);
    cell.GetGameObject().SetActive(false);
    // Time passes while the cell is hidden, so a press tween left running would show up as a wrong
    // scale on return.
    Tweens(0.3f);
    cell.GetGameObject().SetActive(true);
    EXPECT_EQ(cell.GetTransform().LocalScale(), glm::vec3(1.0f));
}

class ButtonScaleTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::RectTransform& rect = Hit("ok", canvas->GetTransform(), {300, 120});
        // A start scale other than one tells a return to the stored scale from a plain reset. It
        // is set before ButtonScale is added, as that reads it from the transform.
        rect.SetLocalScale({1.2f, 1.2f, 1.2f});
        button = rect.GetGameObject().AddComponent<Engine::Button>();
        scale = rect.GetGameObject().AddComponent<ButtonScale>();
        // One frame lets ButtonScale start and store 1.2 in mScale.
        Engine::Application::RunFrame();
    }
    glm::vec3 Scale() const { return button->GetTransform().LocalScale(); }
    Engine::Ref<Engine::Button> button;
    Engine::Ref<ButtonScale> scale;
};

TEST_F(ButtonScaleTest, PressAndReleaseReturnToTheStartScaleAndTheButtonStillClicks) {
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    EXPECT_EQ(scale->mScale, glm::vec3(1.2f));
    Press(button->GetGameObject());
    Tweens(0.3f);
    // The pressed size does not depend on the start scale: it is 0.95, not 0.95 * 1.2 = 1.14.
    EXPECT_FLOAT_EQ(Scale().x, 0.95f);
    Release(button->GetGameObject());
    Tweens(0.3f);
    EXPECT_EQ(Scale(), glm::vec3(1.2f));
    EXPECT_EQ(clicks, 1) << "the button and its press feedback both hear the click";
    EXPECT_EQ(ClickSounds(), 1);
}

TEST_F(ButtonScaleTest, DeactivatedInMidPressItComesBackAtRestSize) {
    Press(button->GetGameObject());
    Tweens(0.05f);
    button->GetGameObject().SetActive(false);
    Tweens(0.3f);
    button->GetGameObject().SetActive(true);
    // Run once more after the return, so that a tween still alive would move the scale and fail
    // the check.
    Tweens(0.3f);
    EXPECT_EQ(Scale(), glm::vec3(1.2f));

    // Disabled before it ever started: the rest scale is read first.
    Engine::RectTransform& late = Rect("late", canvas->GetTransform(), {10, 10});
    late.SetLocalScale({0.5f, 0.5f, 1});
    Engine::Ref<ButtonScale> fresh = late.GetGameObject().AddComponent<ButtonScale>();
    // No frame has run since the component was added, so hiding it is its first chance to read the
    // scale. Restoring mScale before reading it would overwrite the 0.5.
    late.GetGameObject().SetActive(false);
    EXPECT_EQ(fresh->mScale, glm::vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(late.LocalScale(), glm::vec3(0.5f, 0.5f, 1));
}

} // namespace
