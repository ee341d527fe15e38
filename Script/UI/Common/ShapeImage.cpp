#include "Script/UI/Common/ShapeImage.h"

ENGINE_REGISTER_TYPE(ShapeImage)

void ShapeImage::OnPopulateMesh(Engine::Mesh& mesh) {
    Image::OnPopulateMesh(mesh);
    if (mesh.vertices.empty()) return;
    // Vertices 1 and 2 of a simple image are its top-left and top-right corners.
    for (std::size_t index : {std::size_t(1), std::size_t(2)})
        if (index < mesh.vertices.size()) mesh.vertices[index].position.x += offset;
}
