#pragma once
#include "Engine/Render/Rect.h"
#include "Engine/Render/RenderBackend.h"

namespace Engine {

// The part of a mesh outside an axis-aligned hole, in the mesh's own space: every triangle is
// clipped to the four bands around the hole (left, right, and below and above it), with colours
// and texture coordinates interpolated along the cut edges. An empty hole keeps the mesh whole.
void CutOutMesh(const Mesh& mesh, const Rect& hole, Mesh& out);

} // namespace Engine
