#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Sprite.h"

#include <memory>
#include <string>

namespace Engine {

class Button;
class ScrollRect;
class Slider;
class Text;

// The engine's sample screen: a panel of Chinese text, a nine-slice button, a slider, toggles and a
// clipped scroll list on a portrait canvas. The window build shows it while no scene brings its
// own canvas; golden-image tests draw its parts.
class DemoScreen {
public:
    // A white rounded rectangle with a darker rim, nine-sliced so it stretches cleanly.
    static std::shared_ptr<Sprite> RoundedSprite(int radius, int rim);
    static std::shared_ptr<Sprite> CircleSprite(int diameter);

    // A screen canvas scaled from the 1080x1920 reference, with a main camera for the background.
    static Ref<GameObject> CreateCanvas(const std::string& name = "Canvas");
    static Ref<GameObject> CreatePanel(Transform& parent, glm::vec2 position, glm::vec2 size, const std::string& title,
                                       const std::string& body);
    static Ref<Button> CreateButton(Transform& parent, glm::vec2 position, glm::vec2 size, const std::string& label);
    static Ref<Slider> CreateSlider(Transform& parent, glm::vec2 position, float width, float value);
    static Ref<ScrollRect> CreateScrollList(Transform& parent, glm::vec2 position, glm::vec2 size, int rows);

    // Builds the whole screen; returns its canvas.
    static Ref<GameObject> Build();
    // Builds it when no canvas is on screen.
    static bool BuildIfNothingShown();
};

} // namespace Engine
