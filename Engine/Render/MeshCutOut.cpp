/*
 * Cuts a rectangular hole out of a triangle mesh. CutOutMesh clips each triangle to four bands
 * around the hole, ClipToBox doing so one limit at a time through ClipToHalfPlane, and AddFan
 * appends what is left as new triangles. Colour and uv are interpolated at the cuts, so the
 * surface outside the hole keeps its look.
 */
#include "Engine/Render/MeshCutOut.h"

#include <limits>
#include <vector>

namespace Engine {

namespace {

using Polygon = std::vector<Vertex>;

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.color + (b.color - a.color) * t, a.uv + (b.uv - a.uv) * t};
}

// Keeps the side of the line position[axis] = limit that `below` names (true: the smaller side).
Polygon ClipToHalfPlane(const Polygon& polygon, int axis, float limit, bool below) {
    Polygon kept;
    auto inside = [&](const Vertex& v) { return below ? v.position[axis] <= limit : v.position[axis] >= limit; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        // Pushing the corner before the crossing keeps the winding order. Points exactly on the
        // limit count as inside.
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) {
            // The divisor is not zero, as the two ends lie on different sides. From 0 to 10 with a
            // limit of 4, t is 0.4.
            const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
            kept.push_back(Lerp(a, b, t));
        }
    }
    return kept;
}

// A band: the box [min, max] of the plane, unbounded where the limits are infinite.
Polygon ClipToBox(Polygon polygon, glm::vec2 min, glm::vec2 max) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2 && polygon.size() >= 3; ++axis) {
        if (min[axis] > -kInfinity) polygon = ClipToHalfPlane(polygon, axis, min[axis], false);
        if (polygon.size() >= 3 && max[axis] < kInfinity) polygon = ClipToHalfPlane(polygon, axis, max[axis], true);
    }
    return polygon;
}

float TwiceArea(const Polygon& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        area += a.x * b.y - b.x * a.y;
    }
    // The sign depends on the winding, and either winding is accepted.
    return area < 0.0f ? -area : area;
}

// A band that only touches the triangle (at a corner or along an edge) adds nothing.
void AddFan(const Polygon& polygon, Mesh& out) {
    if (polygon.size() < 3 || TwiceArea(polygon) < 1e-6f) return;
    const int start = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), polygon.begin(), polygon.end());
    // A clipped triangle stays convex, so a fan from its first vertex fills it: five corners give
    // three triangles.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) out.AddTriangle(start, start + i, start + i + 1);
}

} // namespace

void CutOutMesh(const Mesh& mesh, const Rect& hole, Mesh& out) {
    // The output is emptied before the input is read, so the two must be different meshes.
    out.Clear();
    if (hole.width <= 0.0f || hole.height <= 0.0f) {
        out = mesh;
        return;
    }
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const glm::vec2 lo = hole.Min(), hi = hole.Max();
    // The first two bands take the full height, corners included; the other two stay between lo.x
    // and hi.x, so no area is drawn twice.
    const glm::vec2 bands[4][2] = {
        {{-kInfinity, -kInfinity}, {lo.x, kInfinity}},
        {{hi.x, -kInfinity}, {kInfinity, kInfinity}},
        {{lo.x, -kInfinity}, {hi.x, lo.y}},
        {{lo.x, hi.y}, {hi.x, kInfinity}},
    };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Polygon triangle = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                  mesh.vertices[mesh.indices[i + 2]]};
        for (const auto& band : bands) AddFan(ClipToBox(triangle, band[0], band[1]), out);
    }
}

} // namespace Engine
