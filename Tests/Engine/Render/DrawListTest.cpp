/*
 * Checks that a recorded frame looks the same whether or not the draws hidden by later opaque ones
 * are left out. Each entry of the table records a small scene into a DrawList, which is then
 * replayed twice onto separate software targets, once whole and once with culling. The two
 * pictures must match in every pixel, and the numbers of draws left out and of calls made must
 * match the table. The scenes cover both sides: draws that may be dropped or cut, and draws that
 * only look as if they hide something.
 */
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Tests/Support/TestPictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Engine;

namespace {

constexpr int Width = 64, Height = 48;

std::shared_ptr<Texture> PatternTexture(int width, int height, bool opaque) {
    return Texture::FromSurface(GameTest::PatternSurface(width, height, opaque), opaque ? "opaque pattern" : "pattern");
}

struct Textures {
    std::shared_ptr<Texture> opaque = PatternTexture(8, 6, true);
    std::shared_ptr<Texture> translucent = PatternTexture(8, 6, false);
    std::shared_ptr<Texture> white = Texture::Solid(4, 4, 0xFFFFFFFFu, "white");
};

// One quad over the rectangle (top-left origin), showing the whole texture.
Mesh Quad(float x, float y, float w, float h, glm::vec4 colour = glm::vec4(1.0f)) {
    // Corners run from bottom left to top left, top right and bottom right, with y growing
    // downwards and v = 0 at the top.
    Mesh mesh;
    mesh.AddQuad({{x, y + h}, colour, {0, 1}}, {{x, y}, colour, {0, 0}}, {{x + w, y}, colour, {1, 0}},
                 {{x + w, y + h}, colour, {1, 1}});
    return mesh;
}

// A frame nine-sliced from the texture: 4-pixel borders showing its outer texels, the middle stretched.
Mesh NineSlice(float x, float y, float w, float h) {
    Mesh mesh;
    const float xs[4] = {x, x + 4, x + w - 4, x + w}, ys[4] = {y, y + 4, y + h - 4, y + h};
    // The pattern is 8 by 6 texels, so 0.25 and 1/3 both lie 2 texels in: each 4-pixel border
    // shows 2 texels at double size.
    const float us[4] = {0, 0.25f, 0.75f, 1}, vs[4] = {0, 1 / 3.0f, 2 / 3.0f, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Neighbouring cells take their shared corners from the same array entries, so no gap
            // or overlap can open between them.
            auto at = [&](int c, int r) { return Vertex{{xs[c], ys[r]}, glm::vec4(1.0f), {us[c], vs[r]}}; };
            mesh.AddQuad(at(column, row + 1), at(column, row), at(column + 1, row), at(column + 1, row + 1));
        }
    return mesh;
}

// A quad turned a little, which only the renderer's general paths draw.
Mesh Turned(float x, float y, float size) {
    Mesh mesh;
    // The sides are (3, -size) and (size, 2): still a parallelogram, but no side runs along an
    // axis.
    mesh.AddQuad({{x, y + size}, glm::vec4(1.0f), {0, 1}}, {{x + 3, y}, glm::vec4(1.0f), {0, 0}},
                 {{x + size + 3, y + 2}, glm::vec4(1.0f), {1, 0}}, {{x + size, y + size + 2}, glm::vec4(1.0f), {1, 1}});
    return mesh;
}

struct FrameCase {
    const char* name;
    // Takes the backend by its base type, so a scene can be recorded into a list just as it would
    // be drawn directly.
    std::function<void(RenderBackend&, const Textures&)> draw;
    int leftOut;  // draws (and clears) left out whole
    int calls;    // draw calls made: more than the draws shown where one is cut into parts
};

const glm::vec4 Dark{0.1f, 0.2f, 0.3f, 1.0f}, Light{0.9f, 0.7f, 0.4f, 1.0f}, Shade{0.0f, 0.0f, 0.0f, 0.25f};

const FrameCase Frames[] = {
    {"a fill hidden by several opaque fills together",
     [](RenderBackend& r, const Textures&) {
         r.Clear({0, 0, 0, 1});
         r.Draw(nullptr, Quad(0, 0, Width, Height, Dark));
         // The top 20 rows and the lower blocks of 30 and 34 columns fill all 64 by 48 pixels. No
         // single fill hides the screen, but together they hide the clear and the first fill: 2
         // left out, 3 calls remain.
         r.Draw(nullptr, Quad(0, 0, Width, 20, Light));
         r.Draw(nullptr, Quad(0, 20, 30, 28, Dark));
         r.Draw(nullptr, Quad(30, 20, 34, 28, Light));
     },
     2, 3},
    {"a half-transparent panel partly under opaque images",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0.2f, 0.2f, 0.2f, 1});
         // The panel spans 4 to 60 by 4 to 44. Around the two images it leaves a band above, a
         // band below and three pieces between: 5 parts, plus the 2 images, makes 7 calls.
         r.Draw(nullptr, Quad(4, 4, 56, 40, Shade));
         r.Draw(t.opaque.get(), Quad(8, 8, 20, 30));
         r.Draw(t.opaque.get(), Quad(36, 8, 20, 30, {0.5f, 0.5f, 0.5f, 1.0f}));
     },
     0, 7},
    {"the middle of a nine-sliced frame under an opaque fill",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0.2f, 0.3f, 0.2f, 1});
         r.Draw(t.translucent.get(), NineSlice(6, 5, 50, 36));
         // Covers columns 10 to 52 and rows 9 to 37, which is exactly the frame's middle cell. The
         // border still shows, so the frame is not left out.
         r.Draw(nullptr, Quad(10, 9, 42, 28, Dark));
     },
     0, 3},
    {"fractional edges",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0, 0, 0, 1});
         r.Draw(nullptr, Quad(3.5f, 2.25f, 50.6f, 40.9f, Shade));
         r.Draw(t.translucent.get(), Quad(10.7f, 6.4f, 30.2f, 21.8f));
         // Opaque edges here end between pixels. A cover rounded one pixel too wide would drop
         // something that still shows, and the pixel comparison would find it.
         r.Draw(nullptr, Quad(9.6f, 5.5f, 20.5f, 30.7f, Light));
         r.Draw(t.opaque.get(), Quad(25.3f, 15.8f, 30.1f, 25.5f));
     },
     0, 9},
    {"draws that do not cover what lies below",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0.1f, 0.1f, 0.4f, 1});
         r.Draw(t.translucent.get(), Quad(0, 0, Width, Height));
         // Each full-screen draw of this scene lets something through: a texture with alpha, a
         // colour of alpha 0.99, additive blending, or an opaque image faded to 0.9. So none may
         // hide the draws before it, and all 6 are made.
         r.Draw(nullptr, Quad(0, 0, Width, Height, {0.5f, 0.2f, 0.1f, 0.99f}));
         r.Draw(nullptr, Quad(0, 0, Width, Height, {0.1f, 0.1f, 0.1f, 1.0f}), BlendMode::Additive);
         r.Draw(t.opaque.get(), Quad(0, 0, Width, Height, {1, 1, 1, 0.9f}));
         r.Draw(t.translucent.get(), Quad(0, 0, Width, Height));
         r.Draw(t.opaque.get(), Quad(0, 0, Width, Height), BlendMode::Additive);
     },
     0, 6},
    {"a clipped opaque fill covers only inside its clip",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0, 0, 0, 1});
         r.Draw(t.translucent.get(), Quad(0, 0, Width, Height));
         r.SetClip(ClipRect{10, 10, 30, 20});
         // The quad spans the screen but counts as a cover of 30 by 20 at (10, 10). The image
         // below is cut into 4 parts around it, and the fill makes the fifth call.
         r.Draw(nullptr, Quad(0, 0, Width, Height, Light));
         r.SetClip(std::nullopt);
     },
     0, 5},
    {"a draw clipped to where later ones cover it",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0, 0, 0, 1});
         r.SetClip(ClipRect{10, 10, 20, 20});
         r.Draw(t.translucent.get(), Quad(0, 0, Width, Height));
         r.SetClip(std::nullopt);
         // Only the clipped area of the earlier image matters: 10 to 30 lies inside 5 to 35, so it
         // is left out although its quad fills the screen. The clear still shows around the fill
         // and stays.
         r.Draw(nullptr, Quad(5, 5, 30, 30, Light));
     },
     1, 1},
    {"a white texture under an opaque tint covers like a fill",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0, 0, 0, 1});
         r.Draw(t.translucent.get(), Quad(2, 2, 40, 30));
         // Having a texture does not rule a draw out as a cover when its texels and its tint are
         // both opaque. The image at 2 to 42 by 2 to 32 lies wholly under it.
         r.Draw(t.white.get(), Quad(0, 0, 50, 40, Dark));
     },
     1, 1},
    {"a full-screen opaque image hides a turned quad and the clear",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0, 0, 0, 1});
         r.Draw(t.translucent.get(), Turned(10, 10, 20));
         // Reaches from -2 to 67 and from -3 to 51, past all four screen edges, so the clear goes
         // too.
         r.Draw(t.opaque.get(), Quad(-2, -3, Width + 5, Height + 6));
         r.Draw(t.translucent.get(), Quad(5, 5, 20, 20));
     },
     2, 2},
    {"a turned quad partly covered is drawn whole",
     [](RenderBackend& r, const Textures& t) {
         r.Clear({0, 0, 0, 1});
         r.Draw(t.translucent.get(), Turned(10, 10, 24));
         // The fill hides the turned quad's left part only. Such a quad can be left out whole but
         // is not cut, so both draws are made in full.
         r.Draw(nullptr, Quad(0, 0, 22, Height, Light));
     },
     0, 2},
};

// Draws the kept frame on a fresh target over the given garbage, leaving hidden draws out or not.
struct Replayed {
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::Software(Width, Height);
    int leftOut = 0;
    Replayed(DrawList& list, Uint32 garbage, bool skipHidden) {
        // Must come before the replay, so that a pixel no draw reaches keeps the garbage colour.
        SDL_FillRect(backend->Target(), nullptr, garbage);
        leftOut = list.Replay(*backend, skipHidden);
        backend->Present();
    }
};

// Leaving out what later opaque draws hide, whole draws or parts of them, changes no byte of the
// picture: each frame is drawn over different garbage with and without leaving draws out.
TEST(DrawList, LeavingOutHiddenDrawsKeepsEveryPixel) {
    const Textures textures;
    for (const FrameCase& frame : Frames) {
        SCOPED_TRACE(frame.name);
        // One recording serves both replays, so replaying must leave the list as it was.
        DrawList list;
        // The list is told the target's size first; whether a clear is fully hidden depends on it.
        list.Begin({Width, Height});
        frame.draw(list, textures);
        // The garbage differs between the two targets. With the same colour on both, a pixel
        // wrongly left unpainted in both would go unnoticed.
        Replayed every(list, 0x00FF00FFu, false), culled(list, 0xFF00FFFFu, true);
        EXPECT_EQ(GameTest::DifferingPixels(every.backend->Target(), culled.backend->Target()), 0);
        // With culling off, the backend must make as many calls as the list recorded.
        EXPECT_EQ(every.backend->DrawCalls(), list.DrawCalls());
        EXPECT_EQ(culled.leftOut, frame.leftOut);
        EXPECT_EQ(culled.backend->DrawCalls(), frame.calls);
    }
}

} // namespace
