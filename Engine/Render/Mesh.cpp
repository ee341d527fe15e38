/*
 * Writes a quad as two triangles and recognises that layout again. QuadCorners accepts exactly the
 * index order AddQuad uses, so the two must change together.
 */
#include "Engine/Render/RenderBackend.h"

namespace Engine {

void Mesh::AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight) {
    int start = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {bottomLeft, topLeft, topRight, bottomRight});
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

const Vertex* QuadCorners(std::span<const Vertex> vertices, std::span<const int> indices, std::size_t at) {
    if (at + 6 > indices.size()) return nullptr;
    const int s = indices[at];
    if (s < 0 || std::size_t(s) + 3 >= vertices.size()) return nullptr;
    // With s = 4 the six indices must be 4, 5, 6, 6, 7, 4, and vertex 7 must exist.
    const int expected[6] = {s, s + 1, s + 2, s + 2, s + 3, s};
    for (int k = 0; k < 6; ++k)
        if (indices[at + std::size_t(k)] != expected[k]) return nullptr;
    return &vertices[std::size_t(s)];
}

} // namespace Engine
