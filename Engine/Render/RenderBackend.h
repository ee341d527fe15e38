#pragma once
#include "Engine/Render/Texture.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// One vertex in output pixels (top-left origin), with a colour and a texture coordinate in 0..1.
struct Vertex {
    glm::vec2 position{0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

// Triangles sharing one texture (or none); what graphics hand to the renderer.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() { vertices.clear(); indices.clear(); }
    void AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight);
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

// The four corners of the quad whose six indices start at this one, when they follow
// Mesh::AddQuad's pattern (bottom-left, top-left, top-right, bottom-right); null otherwise.
const Vertex* QuadCorners(std::span<const Vertex> vertices, std::span<const int> indices, std::size_t at);

enum class BlendMode { Alpha, Additive };

// Clip rectangle in output pixels, top-left origin.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ClipRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    // The overlap, or an empty rectangle.
    ClipRect Intersection(const ClipRect& other) const {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        const int right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
        if (right <= left || bottom <= top) return {};
        return {left, top, right - left, bottom - top};
    }
};

// What one quad of a draw does to the output pixels, clip aside.
struct QuadFootprint {
    ClipRect reach;   // every pixel it may write
    ClipRect opaque;  // the pixels it sets whatever lay below; empty when none
};

// Where frames are drawn: an SDL renderer (window or software surface) or nothing at all.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual glm::ivec2 OutputSize() const = 0;
    virtual void Clear(const glm::vec4& color) = 0;
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              BlendMode blend) = 0;
    virtual void SetClip(const std::optional<ClipRect>& clip) = 0;
    virtual void Present() = 0;
    // The footprint of one quad (four corners in Mesh::AddQuad's order) drawn alone, when this
    // backend knows it pixel for pixel and a draw of it under a clip writes, inside the clip,
    // exactly what the unclipped draw writes there; nothing when unsure.
    virtual std::optional<QuadFootprint> FootprintOf(const Texture* texture, const Vertex* corners, BlendMode blend) {
        (void)texture, (void)corners, (void)blend;
        return std::nullopt;
    }

    void Draw(const Texture* texture, const Mesh& mesh, BlendMode blend = BlendMode::Alpha) {
        DrawGeometry(texture, mesh.vertices, mesh.indices, blend);
    }
    int DrawCalls() const { return _drawCalls; }
    void ResetStats() { _drawCalls = 0; }

protected:
    int _drawCalls = 0;
};

// Draws nothing; keeps an output size and counts calls, for headless runs.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(glm::ivec2 size) : _size(size) {}
    glm::ivec2 OutputSize() const override { return _size; }
    void Resize(glm::ivec2 size) { _size = size; }
    void Clear(const glm::vec4&) override {}
    void DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int> indices, BlendMode) override {
        ++_drawCalls;
        _triangles += static_cast<int>(indices.size() / 3);
    }
    void SetClip(const std::optional<ClipRect>&) override {}
    void Present() override {}
    int Triangles() const { return _triangles; }

private:
    glm::ivec2 _size;
    int _triangles = 0;
};

} // namespace Engine
