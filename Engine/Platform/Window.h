#pragma once
#include "Engine/Render/SdlRenderBackend.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

// The portrait game window: its renderer, and its events turned into pointer input.
class Window {
public:
    struct Settings {
        std::string title = "CardGame";
        int width = 540;
        int height = 960;
        bool resizable = true;
        bool preferAccelerated = true;
    };

    // Null with a one-line reason in error when there is no display or no renderer.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds pointer events to Input and tracks the size; false once the window is asked to close.
    bool PumpEvents();
    SdlRenderBackend& Backend() { return *_backend; }
    glm::ivec2 Size() const;

private:
    Window(SDL_Window* window, std::unique_ptr<SdlRenderBackend> backend);
    void Handle(const SDL_Event& event);
    glm::vec2 ToScreen(float x, float y) const;

    SDL_Window* _window;
    std::unique_ptr<SdlRenderBackend> _backend;
    bool _open = true;
};

} // namespace Engine
