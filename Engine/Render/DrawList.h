#pragma once
#include "Engine/Render/CoverSet.h"
#include "Engine/Render/RenderBackend.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// A frame's draws kept in order, then replayed onto the real target leaving out what later opaque
// draws hide: whole draws, the quads of a draw (a nine-sliced frame's middle under a fill), or the
// parts of a quad under opaque rectangles, which is then drawn once per uncovered part. The
// picture stays the same with fewer pixels drawn for nothing.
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

    // Draws the kept frame onto target, leaving out what is hidden unless skipHidden is false.
    // Returns how many kept draws were left out whole.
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
    // A run of one command's indices drawn under one clip.
    struct Piece {
        std::size_t command = 0;
        std::size_t firstIndex = 0, indexCount = 0;  // within the command's indices
        std::optional<ClipRect> clip;
    };
    std::span<const Vertex> VerticesOf(const Command& command) const;
    std::span<const int> IndicesOf(const Command& command) const;
    // Adds what of this command shows to the pieces to draw, the frame being walked back to front,
    // and its opaque quads to the covers; false when nothing of it shows.
    bool PlanCommand(RenderBackend& target, std::size_t at);
    // Pieces for a draw whose quads the backend knows pixel for pixel; false when it does not.
    bool PlanQuads(RenderBackend& target, std::size_t at, const ClipRect& limit);
    void AddPiece(std::size_t at, std::size_t firstIndex, std::size_t indexCount, const std::optional<ClipRect>& clip);
    // The pixels a draw may touch, whatever the backend: its corners' bounds and a pixel more.
    ClipRect Bounds(const Command& command) const;
    void Play(RenderBackend& target, const Piece& piece);

    glm::ivec2 _size{0};
    std::optional<ClipRect> _clip;
    std::vector<Command> _commands;
    CoverSet _covers;
    std::vector<Piece> _pieces;       // back to front
    std::vector<Piece> _commandPieces;  // the command being planned, front to back
    std::vector<QuadFootprint> _footprints;
    std::vector<ClipRect> _parts;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
