#include "Engine/Render/RenderBackend.h"

namespace Engine {

void Mesh::AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight) {
    int start = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {bottomLeft, topLeft, topRight, bottomRight});
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

} // namespace Engine
