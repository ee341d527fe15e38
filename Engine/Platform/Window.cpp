#include "Engine/Platform/Window.h"

#include "Engine/Platform/Display.h"
#include "Engine/Platform/Input.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {

namespace {
// Starts the video subsystem with an empty Compose table. The game takes no text input, yet the X
// input method opened at video start would parse the locale's whole table (about half of the
// first frame's work). The caller's setting is put back once the input method is open.
int InitVideoWithoutCompose() {
    const char* previous = std::getenv("XCOMPOSEFILE");
    const std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XCOMPOSEFILE", "/dev/null", 1);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (kept) ::setenv("XCOMPOSEFILE", kept->c_str(), 1);
    else ::unsetenv("XCOMPOSEFILE");
    return result;
}
} // namespace

Window::Window(SDL_Window* window, std::unique_ptr<SdlRenderBackend> backend)
    : _window(window), _backend(std::move(backend)) {}

Window::~Window() {
    _backend.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    if (InitVideoWithoutCompose() != 0) {
        error = std::string("no display available (") + SDL_GetError() + "); run with --headless";
        return nullptr;
    }
    // Without a display SDL falls back to drawing off screen; unless that was asked for, say so.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display available (set DISPLAY, or run with --headless)";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_StopTextInput();  // nothing is typed: key presses stay plain key events
    auto backend = SdlRenderBackend::ForWindow(window, settings.preferAccelerated);
    if (!backend) {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto result = std::unique_ptr<Window>(new Window(window, std::move(backend)));
    glm::ivec2 size = result->Size();
    Screen::SetSize(size.x, size.y);
    return result;
}

glm::ivec2 Window::Size() const { return _backend->OutputSize(); }

glm::vec2 Window::ToScreen(float x, float y) const {
    // Window points to output pixels, then flip so the origin is bottom-left.
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(_window, &pointsW, &pointsH);
    glm::vec2 pixels = Size();
    glm::vec2 scale = pixels / glm::vec2(float(pointsW), float(pointsH));
    return {x * scale.x, pixels.y - y * scale.y};
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        _open = false;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            glm::ivec2 size = Size();
            Screen::SetSize(size.x, size.y);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as fingers; their mouse copies would double every press.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                     ToScreen(float(event.button.x), float(event.button.y))});
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::Push({PointerPhase::Move, 0, ToScreen(float(event.motion.x), float(event.motion.y))});
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        PointerEvent wheel{PointerPhase::Scroll, 0, ToScreen(float(x), float(y))};
        wheel.scrollDelta = glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
        Input::Push(wheel);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
        glm::vec2 pixels = Size();
        int id = static_cast<int>(event.tfinger.fingerId & 0xFFFF) + 1;
        Input::Push({phase, id, {event.tfinger.x * pixels.x, pixels.y - event.tfinger.y * pixels.y}});
        break;
    }
    default:
        break;
    }
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return _open;
}

} // namespace Engine
