/*
 * Plays a battle by turning what is on the screen into pointer events, one small step per call of
 * Step. While a gesture is under way, Step only moves it on through its phases. When idle, it
 * tries a tutorial tap, a prompt tap and a card drag in that order, and the first that succeeds
 * starts the next gesture. Taps and drags share _from, _to, _tapping and _phase: a drag enters at
 * Pressed, a tap goes straight to Held. A call queues at most one event, so a gesture spreads over
 * several frames when the caller runs a frame after each call.
 */
#include "Script/Headless/AutoPlayer.h"
#include <algorithm>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Managers/TimelineManager.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Script/UI/Hand/BattleCard.h"
#include "Script/UI/Hand/HandCardList.h"
#include "Script/UI/UILayer.h"
#include "Script/UI/Battle/QTEPanel.h"
#include "Script/UI/Tutorial/TutorialPanle.h"

namespace Manager {

namespace {
// Frames to wait after a release before looking at the hand again: the used cell unfolds anew.
constexpr int SettleFrames = 8;
// Screen pixels the finger moves first, past the drag threshold.
constexpr float LiftPixels = 40.0f;

// A paused battle counts as not running, so prompts and cards wait until the pause ends.
bool BattleRunning() { return Battle::SceneVariants::Is战斗中() && !Battle::SceneVariants::IsPause(); }

// The skill 吹矢 is excused from the control-state test only; it still needs a living hand that has
// no timeline of its own running.
bool CanCastWith(const Battle::ChaState* hand, const std::string& skill) {
    if (!hand || hand->dead) return false;
    if (!hand->controlState().canUseSkill && skill != "吹矢") return false;
    const auto& runner = Battle::SceneVariants::timelineManager;
    return !(runner && runner->CasterHasTimeline(hand->Self()));
}

// The cost comes from the main actor's learned skill, not from the card. -1 stands for no actor or
// a skill not learned, and TryDragCard passes over such cards.
int CostOf(const std::string& skill) {
    Battle::ChaState* body = Battle::SceneVariants::MainActor();
    Battle::SkillObjRef learned = body ? body->GetSkillById(skill) : nullptr;
    return learned ? learned->cost()->power : -1;
}

// Only the layer's last child counts as the top. If that is a panel of another type the cast gives
// null, even when a Panel lies beneath it.
template <typename Panel>
Panel* TopPanelOn(const std::string& layer) {
    auto& layers = UILayer::layers();
    auto found = layers.find(layer);
    if (found == layers.end() || !found->second) return nullptr;
    const auto& panels = found->second->Children();
    if (panels.empty() || !panels.back()) return nullptr;
    return dynamic_cast<Panel*>(panels.back().Get());
}

} // namespace

glm::vec2 AutoPlayer::ScreenCentre(const Engine::GameObject& object) {
    const auto* rect = Engine::FastCast<const Engine::RectTransform>(&object.GetTransform());
    glm::vec3 world = object.GetTransform().Position();
    if (rect) {
        const auto corners = rect->WorldCorners();
        // Half the sum of two opposite corners is the middle of the rectangle: (0, 0) and (4, 2)
        // give (2, 1).
        world = (corners[0] + corners[2]) * 0.5f;
    }
    // An object under a canvas is mapped by its root canvas, others by the main camera; with
    // neither, the world x and y come back unchanged.
    Engine::Ref<Engine::Canvas> canvas = object.GetComponentInParent<Engine::Canvas>();
    if (canvas) return canvas->RootCanvas().WorldToScreen(world);
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

// Unlike the path through ByWaitingTime, this finds the screen place of every cell, because the
// sort by x needs them all.
std::vector<AutoPlayer::Cell> AutoPlayer::ReadHand() {
    std::vector<Cell> cells = DraggableCells(Engine::GameObject::Find("card-list").Get());
    for (Cell& cell : cells) cell.screen = ScreenCentre(*cell.object);
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.screen.x < b.screen.x; });
    return cells;
}

// The cells come back without a screen position and with placed false; the callers fill that in
// where they need it. A null hand gives an empty list.
std::vector<AutoPlayer::Cell> AutoPlayer::DraggableCells(Engine::GameObject* hand) {
    std::vector<Cell> cells;
    if (!hand) return cells;
    auto add = [&cells](const BattleCard& card) {
        if (card.Used() || !card.cardInfo || !card.skill || !card.draggable || !card.draggable->canDrag) return;
        cells.push_back(Cell{&card.GetGameObject(), card.cardInfo->id, glm::vec2(0.0f), false});
    };
    // The hand deals its cells under its list and never moves them, so only the list's children are
    // looked at, not every part of every card.
    Engine::Ref<HandCardList> list = hand->GetComponent<HandCardList>();
    Engine::Transform* slots = list ? list->listRoot.Get() : nullptr;
    if (!slots) {
        for (const Engine::Ref<BattleCard>& card : hand->GetComponentsInChildren<BattleCard>()) add(*card);
        return cells;
    }
    // Walking the slots directly means testing activity here: a hidden hand or list gives no
    // cells, and a slot that is switched off or destroyed is skipped.
    if (!hand->ActiveInTree() || !slots->GetGameObject().ActiveInTree()) return cells;
    for (Engine::Transform* slot : slots->Children()) {
        const Engine::GameObject& cell = slot->GetGameObject();
        if (!cell.ActiveSelf() || cell.IsDestroyed()) continue;
        if (Engine::Ref<BattleCard> card = cell.GetComponent<BattleCard>()) add(*card);
    }
    return cells;
}

// The reference is taken by reference so that a new find lasts into later calls. The search by
// name runs again once the object is gone or inactive, and may still find nothing, so callers must
// test for null.
Engine::GameObject* AutoPlayer::Cached(Engine::Ref<Engine::GameObject>& kept, const char* name) {
    if (!kept || !kept->ActiveInHierarchy()) kept = Engine::GameObject::Find(name);
    return kept.Get();
}

std::vector<AutoPlayer::Cell> AutoPlayer::ByWaitingTime(std::vector<Cell> cells) {
    // A cell leaves the queue only when its reference no longer holds; one that merely cannot be
    // dragged in this call keeps its place.
    std::erase_if(_arrivals, [](const Engine::Ref<Engine::GameObject>& cell) { return !cell; });
    // Cells new to the hand join the queue left to right; only they need their place on the screen.
    std::vector<Cell*> arrived;
    for (Cell& cell : cells)
        if (std::find(_arrivals.begin(), _arrivals.end(), cell.object) == _arrivals.end()) {
            cell.screen = ScreenCentre(*cell.object);
            cell.placed = true;
            // These pointers into cells stay valid because the vector is not resized while they
            // are in use.
            arrived.push_back(&cell);
        }
    std::sort(arrived.begin(), arrived.end(), [](const Cell* a, const Cell* b) { return a->screen.x < b->screen.x; });
    for (const Cell* cell : arrived) _arrivals.emplace_back(cell->object);
    // Each cell's place in the queue, found once rather than at every comparison.
    std::vector<std::pair<std::ptrdiff_t, std::size_t>> queued;
    queued.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        queued.emplace_back(std::find(_arrivals.begin(), _arrivals.end(), cells[i].object) - _arrivals.begin(), i);
    // With A, B, C queued and the hand giving C, A, the pairs (2, 0) and (0, 1) sort to (0, 1) and
    // (2, 0), so A comes before C.
    std::stable_sort(queued.begin(), queued.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Cell> ordered;
    ordered.reserve(cells.size());
    for (const auto& [place, index] : queued) ordered.push_back(std::move(cells[index]));
    return ordered;
}

// Every event carries pointer id 0, so a press, its moves and its release belong to one finger.
void AutoPlayer::Queue(int phase, glm::vec2 at) {
    Engine::PointerEvent event;
    event.phase = static_cast<Engine::PointerPhase>(phase);
    event.pointerId = 0;
    event.position = at;
    Engine::Input::Push(event);
}

void AutoPlayer::Step() {
    if (_phase != Phase::Idle) {
        Advance();
        return;
    }
    // Tried before the battle is tested, so a tutorial step can be closed while the battle is
    // paused.
    if (TryFinishTutorialStep()) return;
    if (!BattleRunning()) return;
    if (TryPressPrompt()) return;
    TryDragCard();
}

// The step's catcher when it has one, else the step's text: a tap there closes a step without a target.
bool AutoPlayer::TryFinishTutorialStep() {
    TutorialPanle* step = TopPanelOn<TutorialPanle>("ConfirmLayer");
    if (!step || !step->Placed()) return false;
    const Engine::GameObject* control = nullptr;
    if (step->mask && step->mask->GetGameObject().ActiveInHierarchy())
        control = &step->mask->GetGameObject();
    else if (step->contentText)
        control = &step->contentText->GetGameObject();
    if (!control) return false;
    Tap(ScreenCentre(*control));
    ++_tutorialTaps;
    return true;
}

// An unaffordable prompt is left alone, and the false result lets Step go on to the hand.
bool AutoPlayer::TryPressPrompt() {
    QTEPanel* prompt = TopPanelOn<QTEPanel>("TipLayer");
    if (!prompt || !prompt->Enough() || !prompt->cardView) return false;
    Tap(ScreenCentre(prompt->cardView->GetGameObject()));
    ++_presses;
    return true;
}

// Both points are set because Advance releases at _to. Entering at Held skips the moves, so the
// next call queues the release.
void AutoPlayer::Tap(glm::vec2 at) {
    _from = _to = at;
    Queue(int(Engine::PointerPhase::Down), _from);
    _tapping = true;
    _phase = Phase::Held;
}

// Chooses at most one card and queues only the press on it; Advance carries out the rest of the
// drag.
bool AutoPlayer::TryDragCard() {
    Battle::ChaState* body = Battle::SceneVariants::MainActor();
    Engine::GameObject* line = Cached(_line, "safe-line");
    Engine::Camera* camera = Engine::Camera::Main();
    if (!body || !line || !camera) return false;
    for (const Cell& cell : ByWaitingTime(DraggableCells(Cached(_hand, "card-list")))) {
        const int cost = CostOf(cell.skill);
        // A card the body could never pay for is passed over; otherwise power is saved for it.
        if (cost < 0 || cost > body->property().power) continue;
        // With a limit of 10 and 3 in store, a cost of 12 is passed over, but a cost of 5 ends the
        // search here even if a later card costs 2.
        if (body->resource->power < cost) return false;
        // Looked up only now: most frames end above, saving power.
        Battle::ChaState* hands[2] = {Battle::SceneVariants::GetHand(body->Name(), "左手"),
                                      Battle::SceneVariants::GetHand(body->Name(), "右手")};
        // The hand whose turn it is, else the other one.
        const int first = _leftTurn ? 0 : 1;
        int side = -1;
        for (int i : {first, 1 - first})
            if (side < 0 && CanCastWith(hands[i], cell.skill)) side = i;
        // With no hand free the search stops instead of trying a younger card, so the oldest keeps
        // its turn.
        if (side < 0) return false;
        const float x = side == 0 ? LeftX : RightX;
        const glm::vec3 release(x, line->GetTransform().Position().y + ReleaseHeight, 0.0f);
        _from = cell.placed ? cell.screen : ScreenCentre(*cell.object);
        _to = glm::vec2(camera->WorldToScreenPoint(release));
        // The turn follows the hand really used: a left cast hands over to the right, while a
        // right hand standing in for a busy left leaves the turn with the left.
        _leftTurn = side != 0;
        Queue(int(Engine::PointerPhase::Down), _from);
        _tapping = false;
        _phase = Phase::Pressed;
        ++_drags;
        return true;
    }
    return false;
}

// A drag pressed in call 0 lifts in 1, moves in 2 and 3 and releases in 4. Settling then counts 8
// down to 0 in calls 5 to 12, and call 13 may start the next gesture. A tap releases in call 1 and
// settles in 2 and 3.
void AutoPlayer::Advance() {
    switch (_phase) {
    case Phase::Pressed:
        Queue(int(Engine::PointerPhase::Move), _from + glm::vec2(0.0f, LiftPixels));
        _phase = Phase::Lifted;
        break;
    case Phase::Lifted:
        Queue(int(Engine::PointerPhase::Move), _to);
        _phase = Phase::Moved;
        break;
    case Phase::Moved:
        // One more frame at the release point, so the card has followed the finger there.
        Queue(int(Engine::PointerPhase::Move), _to);
        _phase = Phase::Held;
        break;
    case Phase::Held:
        Queue(int(Engine::PointerPhase::Up), _to);
        _phase = Phase::Settling;
        _wait = _tapping ? 2 : SettleFrames;
        break;
    case Phase::Settling:
        if (--_wait <= 0) _phase = Phase::Idle;
        break;
    case Phase::Idle:
        break;
    }
}

} // namespace Manager
