/*
 * Feeds pointer presses, moves and releases to the event system and checks which object is hit and
 * which handlers hear of it, in what order. Panels are built under the fixture's root; those that
 * should report carry a component that appends to one journal, which a test empties with each
 * reading. Buttons are checked through click counters instead. Positions are canvas units around
 * the centre, and two of them make one screen pixel here.
 */
#include "Tests/Engine/UI/UiFixture.h"

#include "Engine/UI/Button.h"

using namespace Engine;

namespace {

// Writes every pointer event it receives into a shared journal.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Borrowed, and read without a null check on every event, so it has to be set before the first
    // event arrives.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    // Entries are the object's name, a dot and the event, as in "a.down", so one journal can tell
    // several listeners apart.
    void Note(const std::string& what) { journal->push_back(GetGameObject().Name() + "." + what); }
};

using Journal = std::vector<std::string>;

class EventSystemTest : public UiTest::UiWorld {
protected:
    Ref<Image> Listened(const std::string& name, Transform& parent, glm::vec2 size, glm::vec2 position = {}) {
        auto image = Panel(name, parent, size, position);
        image->GetGameObject().AddComponent<Listener>()->journal = &journal;
        return image;
    }
    // Reading also empties the journal, so each expectation sees only what happened since the last
    // one.
    Journal Take() { return std::exchange(journal, {}); }
    Journal journal;
};

TEST_F(EventSystemTest, TopmostRaycastTargetWins) {
    auto back = Panel("back", Root(), {400, 400});
    auto front = Panel("front", Root(), {100, 100});
    auto ghost = Panel("ghost", Root(), {100, 100});
    // The ghost is the last sibling and would win at the centre if it took hits.
    ghost->raycastTarget = false;
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 0})).gameObject, &front->GetGameObject());
    // 150 is past the front panel's half width of 50 but within the back one's 200; 300 is past
    // both.
    EXPECT_EQ(EventSystem::Raycast(Screen({150, 0})).gameObject, &back->GetGameObject());
    EXPECT_FALSE(EventSystem::Raycast(Screen({300, 0})));

    // Moving a sibling last puts it on top; a canvas with a higher sorting order covers this one.
    back->GetTransform().SetAsLastSibling();
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 0})).gameObject, &back->GetGameObject());
    auto overlayObject = GameObject::CreateWith<RectTransform>("Overlay");
    overlayObject->AddComponent<Canvas>()->sortingOrder = 5;
    overlayObject->AddComponent<CanvasScaler>();
    auto popup = Panel("popup", overlayObject->GetTransform(), {50, 50});
    auto lowObject = GameObject::CreateWith<RectTransform>("Low");
    lowObject->AddComponent<Canvas>()->sortingOrder = -1;
    Panel("low", lowObject->GetTransform(), {50, 50});
    Canvas::UpdateCanvases();
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 0})).gameObject, &popup->GetGameObject());
    // Hidden or disabled graphics take no hits.
    popup->SetEnabled(false);
    // The back panel wins although "low" was made later: its canvas sorts at -1, and sorting order
    // counts before age.
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 0})).gameObject, &back->GetGameObject());
}

TEST_F(EventSystemTest, FullScreenCatcherBlocksEverythingUnderIt) {
    auto button = Panel("button", Root(), {200, 100})->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    auto catcher = Box("catcher", Root(), {0, 0});
    RectOf(catcher).SetAnchors({0, 0}, {1, 1});
    // Fully transparent, yet it still takes the hit: visibility by colour plays no part in
    // raycasts.
    catcher->AddComponent<Image>()->color = Color::Clear();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    catcher->SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
    auto a = Listened("a", Root(), {100, 100}, {-200, 0});
    Listened("b", Root(), {100, 100}, {200, 0});
    // The icon reaches 10 units each way from the centre of a, so both taps below land on it and
    // have to travel up to a.
    Panel("icon", a->GetTransform(), {20, 20});
    Tap({-200, 0});
    EXPECT_EQ(Take(), (Journal{"a.down", "a.up", "a.click"}));
    // Pressing a child without handlers reaches the parent's handler.
    Tap({-200, 5});
    EXPECT_EQ(Take(), (Journal{"a.down", "a.up", "a.click"}));
    // Released over another target, or over nothing: the pressed one hears up, nobody clicks.
    EventSystem::SetPixelDragThreshold(1000);
    // The distance of 400 units is 200 pixels, under the raised threshold, so no drag starts and
    // the missing click is due to the target alone.
    Pointer(PointerPhase::Down, {-200, 0});
    Pointer(PointerPhase::Up, {200, 0});
    Pointer(PointerPhase::Down, {-200, 0});
    Pointer(PointerPhase::Up, {0, 300});
    EXPECT_EQ(Take(), (Journal{"a.down", "a.up", "a.down", "a.up"}));
    // Press on nothing, release on a: no click either.
    Pointer(PointerPhase::Down, {0, 300});
    Pointer(PointerPhase::Up, {-200, 0});
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsWithoutAClick) {
    Listened("card", Root(), {200, 200});
    Pointer(PointerPhase::Down, {0, 0});
    Pointer(PointerPhase::Move, {8, 0});  // 4 screen pixels: below the 10-pixel threshold
    EXPECT_EQ(Take(), (Journal{"card.down"}));
    // 40 units are 20 pixels, past the threshold: this one move gives both the begin and the first
    // drag.
    Pointer(PointerPhase::Move, {40, 0});
    Pointer(PointerPhase::Move, {400, 300});  // outside the card: a drag goes on anyway
    Pointer(PointerPhase::Up, {400, 300});
    EXPECT_EQ(Take(), (Journal{"card.begin", "card.drag", "card.drag", "card.up", "card.end"}));
}

TEST_F(EventSystemTest, DraggingAParentReleasesTheChildButtonWithoutClicking) {
    struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
        int begun = 0, dragged = 0, ended = 0;
        void OnBeginDrag(PointerEventData&) override { ++begun; }
        void OnDrag(PointerEventData&) override { ++dragged; }
        void OnEndDrag(PointerEventData&) override { ++ended; }
    };
    auto list = Panel("list", Root(), {600, 600});
    auto scroller = list->GetGameObject().AddComponent<DragOnly>();
    auto button = Panel("row", list->GetTransform(), {400, 100})->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // The press goes to the button, the nearest handler for it, while the drag finds its handler
    // further up, on the list.
    Pointer(PointerPhase::Down, {0, 0});
    EXPECT_TRUE(button->IsPressed());
    Pointer(PointerPhase::Move, {0, 100});
    EXPECT_FALSE(button->IsPressed());
    // Released over the row again, where a plain press would click; the drag has already taken
    // that press away.
    Pointer(PointerPhase::Up, {0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scroller->begun, 1);
    // One drag comes from the move and one from the release, which is at a new position. In the
    // card test the release repeats the last position and adds none.
    EXPECT_EQ(scroller->dragged, 2);
    EXPECT_EQ(scroller->ended, 1);
}

TEST_F(EventSystemTest, NonInteractableButtonAndDestroyedHandlersStayQuiet) {
    auto button = Panel("button", Root(), {200, 100})->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Pointer(PointerPhase::Down, {0, 0});
    // Destroyed between press and release, so the release has to cope with a pressed target that
    // is gone.
    World::Destroy(button->GetGameObject());
    Pointer(PointerPhase::Up, {0, 0});
    EXPECT_EQ(clicks, 0);
}

} // namespace
