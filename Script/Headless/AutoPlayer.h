#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

namespace Manager {

// A simple player for headless battles. Before each frame it looks at the real hand and queues
// pointer events as a finger would: it drags an affordable card from its cell to above the safe
// line, on the left hand's side (x -0.9) or the right hand's (x 0.0) in turn, and presses the
// quick-time prompt's card when the body can pay for it. It plays the card that has waited longest
// and saves power for it, so every card of the deck comes round. A tutorial step is finished first,
// by a tap on its catcher or, for a step without a target, on its text.
class AutoPlayer {
public:
    static constexpr float LeftX = -0.9f;
    static constexpr float RightX = 0.0f;
    // How far above the safe line a card is let go, in world units.
    static constexpr float ReleaseHeight = 1.2f;

    // One card of the hand as the player sees it.
    struct Cell {
        Engine::GameObject* object = nullptr;
        std::string skill;
        glm::vec2 screen{0.0f};
    };

    void Step();
    int Drags() const { return _drags; }
    int Presses() const { return _presses; }
    int TutorialTaps() const { return _tutorialTaps; }

    // The hand's cells that can be dragged now, left to right.
    static std::vector<Cell> ReadHand();
    // The centre of an interface object on the screen (pixels, origin bottom-left).
    static glm::vec2 ScreenCentre(const Engine::GameObject& object);

private:
    enum class Phase { Idle, Pressed, Lifted, Moved, Held, Settling };

    bool TryFinishTutorialStep();
    bool TryPressPrompt();
    // A press and, in the next frame, its release at one point.
    void Tap(glm::vec2 at);
    bool TryDragCard();
    std::vector<Cell> ByWaitingTime(std::vector<Cell> cells);
    void Queue(int phase, glm::vec2 at);
    void Advance();

    Phase _phase = Phase::Idle;
    glm::vec2 _from{0.0f};
    glm::vec2 _to{0.0f};
    int _wait = 0;
    bool _tapping = false;
    bool _leftTurn = true;
    int _drags = 0;
    int _presses = 0;
    int _tutorialTaps = 0;
    // Cells in the order they entered the hand.
    std::vector<Engine::Ref<Engine::GameObject>> _arrivals;
};

} // namespace Manager
