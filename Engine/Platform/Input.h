#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {

enum class PointerPhase { Down, Move, Up, Scroll };

// A press, move or release of the mouse or of one finger, in screen pixels with the origin bottom-left.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    // 0 is the mouse; fingers count from 1.
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // A wheel's turn in notches (Scroll only): y up and x right are positive.
    glm::vec2 scrollDelta{0.0f};
};

// A pointer event due at a given frame of a headless run.
struct ScheduledPointerEvent {
    int frame = 0;
    PointerEvent event;
};

// Pointer input of the current frame, from the window or from an injected sequence.
class Input {
public:
    static void Push(const PointerEvent& event);
    // Replaces the injected sequence; events fire at the start of their frame.
    static void SetSequence(std::vector<ScheduledPointerEvent> sequence);
    // JSON array of {"frame", "phase": "down"|"move"|"up", "x", "y", optional "pointer"};
    // false (and logged with the entry at fault) when the file cannot be used.
    static bool LoadSequence(const std::string& path);
    static bool ParseSequence(const std::string& json, std::vector<ScheduledPointerEvent>& out, std::string& error);

    // Takes the pushed events and the injected ones due by this frame; updates pointer state.
    static void BeginFrame(int frame);
    static const std::vector<PointerEvent>& FrameEvents();

    static glm::vec2 MousePosition();
    static int TouchCount();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static void Reset();
};

} // namespace Engine
