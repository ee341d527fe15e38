/*
 * Checks the cutting of a rectangular hole out of a triangle mesh, and two numeric helpers for
 * smoothing and comparing floats. The mesh results are judged by total area and by whether chosen
 * points are covered, so the tests do not depend on how the remainder is split into triangles. The
 * smoothing tests step the function frame by frame as a game loop would, carrying the velocity
 * from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Math/Smoothing.h"
#include "Engine/Render/MeshCutOut.h"

using namespace Engine;

namespace {

Mesh Quad(float w, float h) {
    Mesh mesh;
    const glm::vec4 white(1.0f);
    mesh.AddQuad({{0, 0}, white, {0, 0}}, {{0, h}, white, {0, 1}}, {{w, h}, white, {1, 1}}, {{w, 0}, white, {1, 0}});
    return mesh;
}

// Adds up the triangles' areas. Overlapping triangles would count twice, so the sum also shows a
// remainder that was cut wrongly.
float Area(const Mesh& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the cross product of two sides; the absolute value makes the winding order
        // irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

bool Covers(const Mesh& mesh, glm::vec2 p) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        auto side = [&](glm::vec2 u, glm::vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        // The point is inside when it lies on the same side of all three edges. Both signs are
        // accepted so either winding works, and a point on an edge counts as covered.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

} // namespace

TEST(MeshCutOut, LeavesTheHoleUndrawnAndKeepsTheRest) {
    Mesh out;
    CutOutMesh(Quad(100, 50), Rect{20, 10, 30, 20}, out);
    // The hole spans x 20 to 50 and y 10 to 30, so 5000 - 600 = 4400 must remain.
    EXPECT_NEAR(Area(out), 100 * 50 - 30 * 20, 0.01f);
    EXPECT_FALSE(Covers(out, {35, 20}));
    EXPECT_TRUE(Covers(out, {5, 5}));
    EXPECT_TRUE(Covers(out, {35, 40}));
    // Texture coordinates follow the cut: the hole's left edge at x 20 is u 0.2.
    bool found = false;
    for (const Vertex& v : out.vertices)
        if (std::abs(v.position.x - 20.0f) < 1e-4f) {
            // The quad is 100 wide with u from 0 to 1, so a new vertex at x 20 must get 20 / 100.
            EXPECT_NEAR(v.uv.x, 0.2f, 1e-5f);
            found = true;
        }
    // Without this the loop would pass even if no vertex lay on the hole's edge.
    EXPECT_TRUE(found);
}

TEST(MeshCutOut, AHoleBeyondTheMeshOrEmptyChangesNothingDrawn) {
    Mesh out;
    CutOutMesh(Quad(100, 50), Rect{200, 200, 10, 10}, out);
    EXPECT_NEAR(Area(out), 5000.0f, 0.01f);
    CutOutMesh(Quad(100, 50), Rect{10, 10, 0, 0}, out);
    // Two triangles, as in the input. The output mesh is used again from the call before, so a cut
    // that appended instead of replacing would give more than 6.
    EXPECT_EQ(out.indices.size(), 6u);
    CutOutMesh(Quad(100, 50), Rect{-10, -10, 200, 200}, out);
    EXPECT_TRUE(out.indices.empty()) << "a hole over the whole mesh leaves nothing";
}

TEST(Smoothing, SmoothDampSettlesOnItsTargetInAboutItsTimeWithoutOvershoot) {
    float value = 100.0f, velocity = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        // The velocity is updated by each call and must be passed back in unchanged; resetting it
        // would start the motion from rest on every frame.
        value = Smoothing::SmoothDamp(value, 10.0f, velocity, 0.25f, 1.0f / 60.0f);
        EXPECT_GE(value, 10.0f);
    }
    // 30 frames of 1/60 s make 0.5 s, twice the smoothing time of 0.25 s. Of the starting distance
    // of 90, less than 10 may be left.
    EXPECT_LT(value, 20.0f) << "nine tenths of the way after twice its time";
    for (int frame = 0; frame < 120; ++frame) value = Smoothing::SmoothDamp(value, 10.0f, velocity, 0.25f, 1.0f / 60.0f);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Smoothing, ApproximatelyIsRelativeAwayFromZero) {
    // The gap of 0.5 is only 5e-7 of the value, while the 0.001 below is a thousandth of its value
    // and too much.
    EXPECT_TRUE(Smoothing::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Smoothing::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Smoothing::Approximately(0.0f, 0.0f));
    // Next to zero a relative tolerance shrinks to nothing, so even 1e-30 counts as different.
    EXPECT_FALSE(Smoothing::Approximately(0.0f, 1e-30f));
}
