/*
 * Draws small sprite meshes through the SDL software backend and reads the resulting pixels back,
 * so colour, blending, clipping and texture sampling are checked without a window. Each drawing
 * test clears to opaque black, builds geometry, issues draws, calls Present and then samples the
 * target surface. Sprite rects are built with y up and flipped by ToPixels, while hand-made quads
 * are given directly in target pixels. The last two tests draw nothing and look at the grey sprite
 * variant and at failed loads.
 */
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/Render/SpriteMesh.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Assumes four bytes per pixel with red first. Rows are stepped by pitch, which is in bytes and
// may exceed width * 4.
glm::u8vec4 PixelAt(SDL_Surface* surface, int x, int y) {
    auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Local rect with y up, drawn into a target of the given height.
Mesh ToPixels(Mesh mesh, int height) {
    // For height 20 the rect's bottom edge at y 0 lands on row 20 and its top edge at y 20 on row
    // 0. The mesh came in by value, so a caller can convert and draw the same source mesh twice.
    for (Vertex& v : mesh.vertices) v.position.y = height - v.position.y;
    return mesh;
}

TEST(SoftwareRender, DrawsTintedSpritesAndFlashesAdditively) {
    auto backend = SdlRenderBackend::Software(40, 20);
    ASSERT_TRUE(backend);
    backend->Clear({0, 0, 0, 1});
    auto white = Texture::Solid(4, 4, 0xFFFFFFFF, "white");
    Mesh mesh;
    BuildSpriteMesh(mesh, nullptr, {0, 0, 20, 20}, {0.5f, 0.0f, 0.0f, 1.0f}, {});
    backend->Draw(white.get(), ToPixels(mesh, 20));
    mesh.Clear();
    BuildSpriteMesh(mesh, nullptr, {20, 0, 20, 20}, {0.2f, 0.2f, 0.2f, 1.0f}, {});
    backend->Draw(white.get(), ToPixels(mesh, 20));
    // Same grey square again, now added to what is there: 0.2 * 255 = 51, and 51 + 51 = 102. A
    // normal blend would leave 51.
    backend->Draw(white.get(), ToPixels(mesh, 20), BlendMode::Additive);
    backend->Present();

    glm::u8vec4 left = PixelAt(backend->Target(), 5, 10), right = PixelAt(backend->Target(), 30, 10);
    EXPECT_NEAR(left.r, 128, 2);
    EXPECT_EQ(left.g, 0);
    EXPECT_NEAR(right.r, 102, 3);  // 0.2 drawn, then 0.2 added
    // Draws are counted one per Draw call, even though all three share a texture.
    EXPECT_EQ(backend->DrawCalls(), 3);
}

TEST(SoftwareRender, ClipRectangleLimitsDrawing) {
    auto backend = SdlRenderBackend::Software(20, 20);
    ASSERT_TRUE(backend);
    backend->Clear({0, 0, 0, 1});
    backend->SetClip(ClipRect{0, 0, 10, 20});
    Mesh mesh;
    BuildSpriteMesh(mesh, nullptr, {0, 0, 20, 20}, {1, 1, 1, 1}, {});
    // With no texture the vertex colour alone fills the quad, so white must come out as 255.
    backend->Draw(nullptr, ToPixels(mesh, 20));
    // The clip is lifted before Present, yet x 15 must stay black, so a clip has to apply to the
    // draws issued while it was set.
    backend->SetClip(std::nullopt);
    backend->Present();
    EXPECT_EQ(PixelAt(backend->Target(), 5, 5).r, 255);
    EXPECT_EQ(PixelAt(backend->Target(), 15, 5).r, 0);
}

TEST(SoftwareRender, MirroredAndRotatedQuadsSampleTheRightTexels) {
    // Red on the left half, blue on the right (wide enough that the triangle filler's texel rounding does not matter).
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 1, 32, SDL_PIXELFORMAT_RGBA32);
    // RGBA32 names byte order in memory, so red is byte 0 on either endianness. The surface is one
    // row high, so pitch plays no part.
    auto* p = static_cast<std::uint8_t*>(pixels->pixels);
    for (int x = 0; x < 64; ++x) {
        const std::uint8_t texel[4] = {std::uint8_t(x < 32 ? 255 : 0), 0, std::uint8_t(x < 32 ? 0 : 255), 255};
        std::copy(texel, texel + 4, p + x * 4);
    }
    auto texture = Texture::FromSurface(pixels, "pair");
    auto backend = SdlRenderBackend::Software(40, 20);
    ASSERT_TRUE(backend);
    backend->Clear({0, 0, 0, 1});
    // Corners run bottom-left, top-left, top-right, bottom-right, with v 1 at the bottom.
    // Positions are already target pixels with y down and skip ToPixels.
    auto quad = [](glm::vec2 bl, glm::vec2 tl, glm::vec2 tr, glm::vec2 br, float uLeft, float uRight) {
        Mesh mesh;
        mesh.AddQuad({bl, glm::vec4(1), {uLeft, 1}}, {tl, glm::vec4(1), {uLeft, 0}}, {tr, glm::vec4(1), {uRight, 0}},
                     {br, glm::vec4(1), {uRight, 1}});
        return mesh;
    };
    // Left half: mirrored (u runs right to left). Right half: a quad turned a little, drawn as triangles.
    backend->Draw(texture.get(), quad({0, 20}, {0, 0}, {20, 0}, {20, 20}, 1, 0));
    backend->Draw(texture.get(), quad({21, 20}, {20, 1}, {39, 0}, {40, 19}, 0, 1));
    backend->Present();
    // Mirrored, pixel 3 has u of about 1 - 3.5 / 20 = 0.825, texel 52, which is blue; pixel 17 has
    // u 0.125, texel 8, which is red.
    EXPECT_GT(PixelAt(backend->Target(), 3, 10).b, 200);
    EXPECT_GT(PixelAt(backend->Target(), 17, 10).r, 200);
    EXPECT_GT(PixelAt(backend->Target(), 24, 10).r, 200);
    EXPECT_GT(PixelAt(backend->Target(), 36, 10).b, 200);
}

TEST(SoftwareRender, GreyVariantIsDesaturatedAndCached) {
    auto texture = Texture::Solid(2, 2, 0xFF0000FF, "red");
    auto sprite = std::make_shared<Sprite>(texture, glm::ivec4(0, 0, 2, 2));
    auto grey = sprite->Grey();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey, sprite->Grey());
    glm::u8vec4 p = PixelAt(grey->GetTexture()->Surface(), 1, 1);
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    // Grey is weighted by perceived brightness: red counts 0.299, and 0.299 * 255 is about 76. A
    // plain average would give 85.
    EXPECT_NEAR(p.r, 76, 1);
    // The grey copy must have its own pixels, because the source texture is still used for normal
    // drawing.
    EXPECT_EQ(PixelAt(texture->Surface(), 1, 1).r, 255);
}

TEST(SoftwareRender, MissingImageIsNullNotACrash) {
    EXPECT_FALSE(Texture::Load("/nonexistent/picture.png"));
    EXPECT_FALSE(Sprite::Load("/nonexistent/picture.png"));
}

} // namespace
