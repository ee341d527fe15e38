#pragma once
#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Render/Rect.h"

// Keeps a panel inside the screen's safe area, clear of notches and rounded corners, by spanning
// its parent and insetting its corners; checked just before each frame's canvases are drawn.
class SafeAreaPanel : public Engine::Component {
public:
    // Keep the upper-right corner inside the safe area.
    bool fixTop = true;
    // Keep the lower-left corner inside the safe area.
    bool fixBottom = true;
    // The safe area last applied, in screen pixels.
    Engine::Rect prevRect;

    void UpdatePanel(const Engine::Rect& area);

    // Round to the nearest integer, halves to the even neighbour (2.5 to 2, 3.5 to 4).
    static float RoundHalfToEven(float value);

    static void DeclareFields(Engine::FieldList<SafeAreaPanel>& f) {
        f.Add("fixTop", &SafeAreaPanel::fixTop).Add("fixBottom", &SafeAreaPanel::fixBottom);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWillRenderCanvas();

    // The canvas size the last area was applied with: the first frames may run before the
    // canvas is fitted to the screen, so a change of it applies the area again.
    glm::vec2 _canvasSize{0.0f};
};
