/*
 * Subscribes to the canvas render event while enabled and compares the safe area and root canvas
 * size with those last applied. On a change it converts the area's corners into canvas units and
 * sets the panel's offsets from them.
 */
#include "Script/UI/Common/SafeAreaPanel.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Display.h"
#include "Engine/UI/Canvas.h"

ENGINE_REGISTER_TYPE(SafeAreaPanel)

float SafeAreaPanel::RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction < 0.5f) return floor;
    if (fraction > 0.5f) return floor + 1.0f;
    // Floor rounds down for negatives too: -2.5 has floor -3 and fraction 0.5, and since -3 is odd
    // the result is -2.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

void SafeAreaPanel::OnEnable() {
    Engine::Canvas::WillRenderCanvases().Remove(this, &SafeAreaPanel::OnWillRenderCanvas);
    Engine::Canvas::WillRenderCanvases().Add(this, &SafeAreaPanel::OnWillRenderCanvas);
}

void SafeAreaPanel::OnDisable() { Engine::Canvas::WillRenderCanvases().Remove(this, &SafeAreaPanel::OnWillRenderCanvas); }

void SafeAreaPanel::OnWillRenderCanvas() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    auto canvas = GetComponentInParent<Engine::Canvas>();
    const glm::vec2 canvasSize = canvas ? canvas->RootCanvas().GetRectTransform().GetRect().Size() : glm::vec2(0.0f);
    if (area == prevRect && canvasSize == _canvasSize) return;
    UpdatePanel(area);
}

void SafeAreaPanel::UpdatePanel(const Engine::Rect& area) {
    prevRect = area;
    auto canvas = GetComponentInParent<Engine::Canvas>();
    if (!canvas) {
        SetEnabled(false);
        return;
    }
    Engine::Canvas& root = canvas->RootCanvas();
    Engine::RectTransform& rootRect = root.GetRectTransform();
    const Engine::Rect edges = rootRect.GetRect();
    // Stored with prevRect as the pair that the render callback compares, so an unchanged frame
    // does no layout work.
    _canvasSize = edges.Size();
    // When a corner cannot be converted, the canvas's own edge stands in and that corner gets no
    // inset.
    const glm::vec2 lo = rootRect.ScreenPointToLocal(area.Min(), root.EventCamera()).value_or(edges.Min());
    const glm::vec2 hi = rootRect.ScreenPointToLocal(area.Max(), root.EventCamera()).value_or(edges.Max());

    auto* panel = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!panel) return;
    panel->SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the root canvas's edges, so they suit a panel whose parent spans
    // that canvas. With a right edge at 960 and a safe edge at 916, the offset is -44; insets at
    // the lower left come out positive.
    const glm::vec2 upperRight = fixTop ? glm::vec2(RoundHalfToEven(hi.x - edges.Max().x), RoundHalfToEven(hi.y - edges.Max().y))
                                        : glm::vec2(0.0f);
    const glm::vec2 lowerLeft = fixBottom ? glm::vec2(RoundHalfToEven(lo.x - edges.x), RoundHalfToEven(lo.y - edges.y))
                                          : glm::vec2(0.0f);
    panel->SetOffsetMax(upperRight);
    panel->SetOffsetMin(lowerLeft);
}
