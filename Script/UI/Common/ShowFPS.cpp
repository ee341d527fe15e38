/*
 * Counts updates and, each time an interval of real time has passed, turns the count into a rate
 * for the text. Start sets the target frame rate and opens the first interval, so the rate reads 0
 * until that interval closes.
 */
#include "Script/UI/Common/ShowFPS.h"

#include <charconv>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Display.h"
#include "Script/Core/GameState.h"

ENGINE_REGISTER_TYPE(ShowFPS)

namespace {
// The shortest text that reads back as the same float ("0", "60", "59.88024").
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}
} // namespace

void ShowFPS::Start() {
    Engine::Screen::SetTargetFrameRate(GameUtility::GameState::frameRate);
    if (!fpsText) fpsText = GetComponent<Engine::Text>();
    lastInterval = Engine::Time::realtimeSinceStartup();
    frames = 0;
}

void ShowFPS::Update() {
    ++frames;
    const float now = Engine::Time::realtimeSinceStartup();
    if (now >= lastInterval + updateInterval) {
        // Divides by the time really elapsed, since an interval ends on the first frame past its
        // due time: 31 frames in 0.52 s give about 59.6.
        fps = float(frames) / (now - lastInterval);
        lastInterval = now;
        frames = 0;
    }
    if (fpsText) fpsText->text = "fps: " + FloatText(fps);
}
