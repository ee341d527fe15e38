#pragma once
#include "Engine/Render/RenderBackend.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// A frame's draws kept in order, then replayed onto the real target leaving out every draw that a
// later one hides completely (an opaque draw over the whole output), so no pixel is drawn twice for
// nothing and the picture stays the same.
class DrawList : public RenderBackend {
public:
    // Starts an empty frame for a target of this output size.
    void Begin(glm::ivec2 outputSize);

    glm::ivec2 OutputSize() const override { return _size; }
    void Clear(const glm::vec4& color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode blend) override;
    void SetClip(const std::optional<ClipRect>& clip) override { _clip = clip; }
    void Present() override {}

    // Draws the kept frame onto target: from the last draw that hides everything below it, or every
    // draw when skipHidden is false. Returns how many kept draws were left out.
    int Replay(RenderBackend& target, bool skipHidden);

private:
    struct Command {
        bool clear = false;
        glm::vec4 clearColor{0.0f};
        const Texture* texture = nullptr;
        std::shared_ptr<const Texture> keepAlive;  // a texture freed mid-frame must outlive the replay
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        BlendMode blend = BlendMode::Alpha;
        std::optional<ClipRect> clip;
    };
    std::span<const Vertex> VerticesOf(const Command& command) const;
    std::span<const int> IndicesOf(const Command& command) const;
    std::size_t FirstShown(RenderBackend& target);
    void Play(RenderBackend& target, const Command& command);

    glm::ivec2 _size{0};
    std::optional<ClipRect> _clip;
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
