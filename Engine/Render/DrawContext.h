#pragma once
#include "Engine/Render/Rect.h"
#include "Engine/Render/RenderBackend.h"

#include <glm/glm.hpp>

#include <optional>

namespace Engine {

// One frame's drawing target: maps screen points (pixels, y up) to the backend's output pixels.
struct DrawContext {
    RenderBackend& backend;
    glm::vec2 screenSize;
    glm::vec2 outputSize;
    // Reused between draws to avoid allocating every frame.
    Mesh scratch;

    DrawContext(RenderBackend& target, glm::vec2 screen)
        : backend(target), screenSize(glm::max(screen, glm::vec2(1.0f))), outputSize(target.OutputSize()) {}

    glm::vec2 ToPixels(glm::vec2 screen) const {
        glm::vec2 scale = outputSize / screenSize;
        return {screen.x * scale.x, outputSize.y - screen.y * scale.y};
    }
    std::optional<ClipRect> ToClip(const std::optional<Rect>& clip) const {
        if (!clip) return std::nullopt;
        glm::vec2 topLeft = ToPixels({clip->x, clip->y + clip->height});
        glm::vec2 bottomRight = ToPixels({clip->x + clip->width, clip->y});
        return ClipRect{int(std::floor(topLeft.x + 0.5f)), int(std::floor(topLeft.y + 0.5f)),
                        int(std::floor(bottomRight.x + 0.5f) - std::floor(topLeft.x + 0.5f)),
                        int(std::floor(bottomRight.y + 0.5f) - std::floor(topLeft.y + 0.5f))};
    }
};

} // namespace Engine
