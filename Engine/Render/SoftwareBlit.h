#pragma once
#include <SDL_rect.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace Engine {

// A texel tint: every channel of the source is multiplied by it, as a sprite's colour asks.
struct BlitTint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Scaled, tinted and blended copies straight into a 32-bit software target. The generic scaled
// blitter costs 15-20 ns a pixel; this one pass over the visible pixels costs a few.
class SoftwareBlit {
public:
    // Whether the surface is a 32-bit RGB(A) layout this blitter writes.
    static bool CanTarget(const SDL_Surface* target);
    // Copies the source rectangle of an RGBA32 surface onto the target rectangle (nearest texel,
    // the texel centres the renderer's own scaler picks), flipped as asked, within clip. Alpha
    // blending, or adding for an additive draw, with exact rounding.
    // One corner of a quad: where it lands in output pixels and its texture coordinate in 0..1.
    struct Corner {
        glm::vec2 position;
        glm::vec2 uv;
    };

    // The texels a copy scaled to this width shows in each row of the source rectangle, picked
    // once so that copies drawn again need not fetch them texel by texel.
    struct PickedColumns {
        int width = 0;
        std::vector<std::uint32_t> texels;  // width texels for each source row, top to bottom
    };
    static void PickColumns(const SDL_Surface* source, const SDL_Rect& from, int width, bool flipX, PickedColumns& out);

    // With picked columns (of this source rectangle, width and flip), the texels are read from them.
    static void Copy(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source, const SDL_Rect& from,
                     const SDL_Rect& to, bool flipX, bool flipY, BlitTint tint, bool additive,
                     const PickedColumns* picked = nullptr);
    // Draws a quad whose corners (bottom-left, top-left, top-right, bottom-right) form a
    // parallelogram, such as a rotated sprite, with texture coordinates mapped across it: the pixels
    // whose centres fall inside, nearest texel.
    enum class FillMode { Replace, Blend, Add };
    // Fills the rectangle (within clip) with one colour: written as it is, alpha-blended, or added
    // after multiplying by its alpha, with the same rounding as the copies.
    static void Fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, BlitTint colour, FillMode mode);
    static void CopyParallelogram(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source,
                                  const Corner corners[4], BlitTint tint, bool additive);
};

} // namespace Engine
