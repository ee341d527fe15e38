/*
 * Collects pointer events and turns them into per-frame state that the query methods read. Events
 * come from Push or from a scheduled sequence, usually loaded from JSON, and wait until BeginFrame
 * gathers those due and applies them in order. BeginFrame must therefore run once per frame before
 * the queries, which otherwise still answer for the previous frame. All state sits in one
 * process-wide object without locking.
 */
#include "Engine/Platform/Input.h"

#include "Engine/Core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine {

namespace {
struct InputState {
    std::vector<PointerEvent> pending;
    std::vector<ScheduledPointerEvent> sequence;
    std::size_t nextScheduled = 0;
    std::vector<PointerEvent> frame;
    // Ids now held down; a set, so a repeated Down for one id counts once.
    std::set<int> pressed;
    glm::vec2 position{0.0f};
    bool downThisFrame = false;
    bool upThisFrame = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// Every phase moves the position, but only Down and Up touch the pressed set and the frame's edge
// flags.
void Apply(InputState& state, const PointerEvent& event) {
    state.position = event.position;
    if (event.phase == PointerPhase::Down) {
        state.pressed.insert(event.pointerId);
        state.downThisFrame = true;
    } else if (event.phase == PointerPhase::Up) {
        state.pressed.erase(event.pointerId);
        state.upThisFrame = true;
    }
}
} // namespace

void Input::Push(const PointerEvent& event) { State().pending.push_back(event); }

void Input::SetSequence(std::vector<ScheduledPointerEvent> sequence) {
    // The sort must be stable: a down and an up in the same frame have to keep their given order,
    // or the pointer would stay pressed.
    std::stable_sort(sequence.begin(), sequence.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    State().sequence = std::move(sequence);
    State().nextScheduled = 0;
}

bool Input::ParseSequence(const std::string& json, std::vector<ScheduledPointerEvent>& out, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value that the next
    // line tests.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_array()) {
        error = "expected a JSON array of pointer events";
        return false;
    }
    // On a later error out keeps the entries read before the bad one, so callers should use it
    // only on true.
    out.clear();
    for (std::size_t i = 0; i < root.size(); ++i) {
        const auto& item = root[i];
        std::string where = "entry " + std::to_string(i) + ": ";
        if (!item.is_object() || !item.contains("frame") || !item["frame"].is_number_integer() ||
            !item.contains("x") || !item["x"].is_number() || !item.contains("y") || !item["y"].is_number()) {
            error = where + "needs an integer \"frame\" and numbers \"x\" and \"y\"";
            return false;
        }
        std::string phase = item.value("phase", std::string());
        ScheduledPointerEvent scheduled;
        scheduled.frame = item["frame"].get<int>();
        if (phase == "down") scheduled.event.phase = PointerPhase::Down;
        else if (phase == "move") scheduled.event.phase = PointerPhase::Move;
        else if (phase == "up") scheduled.event.phase = PointerPhase::Up;
        else {
            error = where + "\"phase\" must be \"down\", \"move\" or \"up\"";
            return false;
        }
        // A missing or non-integer pointer falls back to 0, the mouse.
        scheduled.event.pointerId = item.contains("pointer") && item["pointer"].is_number_integer() ? item["pointer"].get<int>() : 0;
        scheduled.event.position = {item["x"].get<float>(), item["y"].get<float>()};
        out.push_back(scheduled);
    }
    return true;
}

bool Input::LoadSequence(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        Log::Error("Input: cannot read the pointer sequence " + path);
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    // Parsed into a local first, so a bad file leaves the current sequence in force.
    std::vector<ScheduledPointerEvent> sequence;
    std::string error;
    if (!ParseSequence(text.str(), sequence, error)) {
        Log::Error("Input: " + path + ": " + error);
        return false;
    }
    SetSequence(std::move(sequence));
    return true;
}

void Input::BeginFrame(int frame) {
    InputState& state = State();
    // Takes the pushed events and reuses the old buffer, whose events from the last frame are then
    // cleared. Scheduled events are appended after the pushed ones.
    state.frame.swap(state.pending);
    state.pending.clear();
    // Comparing with <= delivers events of skipped frames too: with events at frames 3 and 5, a
    // first call for frame 5 fires both.
    while (state.nextScheduled < state.sequence.size() && state.sequence[state.nextScheduled].frame <= frame)
        state.frame.push_back(state.sequence[state.nextScheduled++].event);
    // Cleared before applying, so the flags last one frame. A down and up within one frame set
    // both, while GetMouseButton already reports false.
    state.downThisFrame = state.upThisFrame = false;
    for (const PointerEvent& event : state.frame) Apply(state, event);
}

const std::vector<PointerEvent>& Input::FrameEvents() { return State().frame; }
glm::vec2 Input::MousePosition() { return State().position; }

int Input::TouchCount() {
    const auto& pressed = State().pressed;
    // Id 0 is the mouse and is not counted as a touch.
    return static_cast<int>(std::count_if(pressed.begin(), pressed.end(), [](int id) { return id > 0; }));
}

// Fingers act as button 0 too, which stays held until the last pointer is lifted.
bool Input::GetMouseButton(int button) { return button == 0 && !State().pressed.empty(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().downThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().upThisFrame; }

// Also drops the injected sequence and events not yet taken by a frame.
void Input::Reset() { State() = InputState(); }

} // namespace Engine
