/*
 * Checks the geometry that BuildSpriteMesh produces for simple, sliced and filled images, with no
 * renderer involved. Most checks sum triangle areas with Area and compare them with the share of
 * the rect that should be covered; others look at extreme positions and texture coordinates.
 * Settings choose the image type and fill, and a null sprite stands for a plain rect with u
 * running from 0 to 1. Positions have y up, while v grows downwards.
 */
#include "Engine/Render/SpriteMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Engine;

namespace {

// Sums half the absolute cross product of each index triple, so winding does not matter.
// Overlapping triangles count twice, which lets an exact total also expose overlap.
float Area(const Mesh& mesh) {
    float area = 0.0f;
    // Testing i + 2 rather than size() - 2 keeps an empty index list from wrapping the unsigned
    // size.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

std::shared_ptr<Sprite> BorderedSprite() {
    // 30x30 pixels with 10 pixel borders on every side.
    return std::make_shared<Sprite>(Texture::Solid(30, 30, 0xFFFFFFFF, "button"), glm::ivec4(0, 0, 30, 30),
                                    glm::vec4(10.0f));
}

TEST(SpriteMesh, SlicedKeepsCornersAtBorderSizeAndStretchesTheMiddle) {
    auto sprite = BorderedSprite();
    Mesh mesh;
    SpriteMeshSettings settings;
    settings.type = ImageType::Sliced;
    BuildSpriteMesh(mesh, sprite.get(), {0, 0, 200, 60}, glm::vec4(1), settings);
    // Nine quads with four vertices each; neighbours do not share vertices even where their
    // positions meet.
    EXPECT_EQ(mesh.vertices.size(), 9u * 4u);
    // Sets drop the repeated coordinates, leaving the four grid lines. In x these are 0, the 10
    // pixel border, 200 - 10 = 190, and 200.
    std::set<float> xs, us;
    for (const Vertex& v : mesh.vertices) {
        xs.insert(v.position.x);
        us.insert(v.uv.x);
    }
    EXPECT_EQ(xs, (std::set<float>{0, 10, 190, 200}));
    EXPECT_EQ(us.size(), 4u);
    // The second smallest u is the inner edge of the left border: 10 of 30 texture pixels.
    EXPECT_NEAR(*std::next(us.begin()), 10.0f / 30.0f, 1e-6f);
    EXPECT_NEAR(Area(mesh), 200 * 60, 1e-2f);

    settings.fillCenter = false;
    mesh.Clear();
    BuildSpriteMesh(mesh, sprite.get(), {0, 0, 200, 60}, glm::vec4(1), settings);
    // The missing centre is 200 - 20 = 180 wide and 60 - 20 = 40 high, so 12000 - 7200 = 4800
    // remains.
    EXPECT_NEAR(Area(mesh), 200 * 60 - 180 * 40, 1e-2f);
}

TEST(SpriteMesh, SlicedBordersShrinkWhenTheRectIsSmallerThanThem) {
    auto sprite = BorderedSprite();
    Mesh mesh;
    SpriteMeshSettings settings;
    settings.type = ImageType::Sliced;
    // Two 10 pixel borders need 20, but the rect is 10 wide. Unshrunk borders would stick out past
    // x 10 or overlap and push the area above 400.
    BuildSpriteMesh(mesh, sprite.get(), {0, 0, 10, 40}, glm::vec4(1), settings);
    float maxX = 0;
    for (const Vertex& v : mesh.vertices) maxX = std::max(maxX, v.position.x);
    EXPECT_FLOAT_EQ(maxX, 10.0f);
    EXPECT_NEAR(Area(mesh), 10 * 40, 1e-2f);
}

TEST(SpriteMesh, FillAmountCoversItsShareOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
    };
    // Radial amounts are multiples of an eighth because such sweeps end at a corner or an edge
    // midpoint. Each eighth is a triangle with legs 50 and 50, area 1250, exactly 0.125 of 10000.
    // Other angles would not cover a share equal to the amount.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, true}, {FillMethod::Horizontal, 1, 0.7f, true},
        {FillMethod::Vertical, 0, 0.5f, true},    {FillMethod::Vertical, 1, 1.0f, true},
        {FillMethod::Radial360, 0, 0.125f, true}, {FillMethod::Radial360, 2, 0.625f, false},
        {FillMethod::Radial360, 3, 0.875f, true},   {FillMethod::Radial360, 1, 0.0f, true},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        SpriteMeshSettings settings;
        settings.type = ImageType::Filled;
        settings.fillMethod = c.method;
        settings.fillOrigin = c.origin;
        settings.fillAmount = c.amount;
        settings.fillClockwise = c.clockwise;
        // A square swept in eighths of a turn covers the same share of its area.
        BuildSpriteMesh(mesh, nullptr, {0, 0, 100, 100}, glm::vec4(1), settings);
        EXPECT_NEAR(Area(mesh), 10000 * c.amount, 1.0f) << int(c.method) << " origin " << c.origin << " " << c.amount;
    }
}

TEST(SpriteMesh, HorizontalFillFromTheRightKeepsTheRightEdge) {
    Mesh mesh;
    SpriteMeshSettings settings;
    settings.type = ImageType::Filled;
    // The fill method is left at its default, and the expected left edge holds only while that
    // default is horizontal.
    settings.fillOrigin = 1;
    settings.fillAmount = 0.3f;
    BuildSpriteMesh(mesh, nullptr, {0, 0, 100, 10}, glm::vec4(1), settings);
    // The huge starting values make an empty mesh fail the checks below.
    float minX = 1e9f, minU = 1e9f;
    // Filling 0.3 from the right cuts at 100 - 30 = 70. The smallest u must be cut to 0.7 as well,
    // otherwise the whole image would be squeezed into the strip.
    for (const Vertex& v : mesh.vertices) minX = std::min(minX, v.position.x), minU = std::min(minU, v.uv.x);
    EXPECT_FLOAT_EQ(minX, 70.0f);
    EXPECT_NEAR(minU, 0.7f, 1e-6f);
}

TEST(SpriteMesh, RadialFillStartsAtItsOriginAndTurnsClockwise) {
    Mesh mesh;
    SpriteMeshSettings settings;
    settings.type = ImageType::Filled;
    settings.fillMethod = FillMethod::Radial360;
    settings.fillOrigin = 2;  // top
    settings.fillAmount = 0.25f;
    // The rect is centred on zero, so the sign of a coordinate tells its quadrant. The small
    // negative tolerance absorbs trigonometric rounding.
    BuildSpriteMesh(mesh, nullptr, {-50, -50, 100, 100}, glm::vec4(1), settings);
    // A clockwise quarter from the top lies in the upper-right quadrant only.
    for (const Vertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, -1e-3f);
        EXPECT_GE(v.position.y, -1e-3f);
    }
}

TEST(SpriteMesh, SimpleMapsTheSpriteRegionWithYUp) {
    auto sprite = std::make_shared<Sprite>(Texture::Solid(64, 32, 0xFFFFFFFF, "atlas"), glm::ivec4(32, 0, 32, 16));
    Mesh mesh;
    BuildSpriteMesh(mesh, sprite.get(), {0, 0, 10, 10}, glm::vec4(1), {});
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Lower-left corner samples the bottom of the region (v grows downwards in the texture).
    EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0.5f, 0.5f));
    // Vertex 2 is the upper-right corner. The region covers x 32 to 64 of 64 and y 0 to 16 of 32,
    // so u spans 0.5 to 1 and v spans 0 to 0.5.
    EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(1.0f, 0.0f));
}

} // namespace
