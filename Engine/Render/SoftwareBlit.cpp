#include "Engine/Render/SoftwareBlit.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Engine {

namespace {
// Where each channel sits in a 32-bit pixel: red in the low byte (RGBA order in memory) or in the
// third (BGRA order, the usual window format); alpha, when kept, in the top byte.
template <bool RedLow, bool HasAlpha>
struct Layout {
    static constexpr int R = RedLow ? 0 : 16, G = 8, B = RedLow ? 16 : 0, A = 24;
};

// value / 255, exact for every product of two bytes.
inline Uint32 Div255(Uint32 value) { return (value + 1 + (value >> 8)) >> 8; }

#if defined(__SSE2__)
// x / 255 in each 16-bit lane, exact for products of two bytes.
inline __m128i Div255Lanes(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Four texels at a time blended over four pixels, lane for lane the arithmetic of Composer::Apply;
// returns how many pixels it did (a multiple of four).
template <bool RedLow, bool HasAlpha, bool Tinted>
int BlendFour(Uint32* pixels, const Uint32* texels, int count, const BlitTint& tint) {
    const __m128i zero = _mm_setzero_si128();
    // Texels are RGBA; a red-high target wants them as BGRA before the sums.
    const __m128i tintLanes = RedLow ? _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a)
                                     : _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i fullAlphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    const __m128i all255 = _mm_set1_epi16(255);
    const __m128i alphaBytes = _mm_set1_epi32(int(0xFF000000u));
    auto blendPair = [&](__m128i source, __m128i target) {
        if (!RedLow) {
            source = _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 0, 1, 2));
            source = _mm_shufflehi_epi16(source, _MM_SHUFFLE(3, 0, 1, 2));
        }
        if (Tinted) source = Div255Lanes(_mm_mullo_epi16(source, tintLanes));
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        // Colour times alpha; alpha itself stays.
        __m128i factor = _mm_or_si128(_mm_and_si128(alpha, colourLanes), fullAlphaLanes);
        source = Div255Lanes(_mm_mullo_epi16(source, factor));
        __m128i keep = _mm_sub_epi16(all255, alpha);
        return _mm_add_epi16(source, Div255Lanes(_mm_mullo_epi16(keep, target)));
    };
    // Four texels of one kind skip the blend: none shows (the pixels stay), or all are opaque
    // under an opaque tint (they replace the pixels); the same values the blend gives.
    auto colourOnly = [&](__m128i source) {
        if (!RedLow) {
            source = _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 0, 1, 2));
            source = _mm_shufflehi_epi16(source, _MM_SHUFFLE(3, 0, 1, 2));
        }
        return Tinted ? Div255Lanes(_mm_mullo_epi16(source, tintLanes)) : source;
    };
    const bool opaqueTint = !Tinted || tint.a == 255;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        const __m128i sourceAlpha = _mm_and_si128(source, alphaBytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sourceAlpha, zero)) == 0xFFFF) {
            if (!HasAlpha) {
                __m128i* at = reinterpret_cast<__m128i*>(pixels + i);
                _mm_storeu_si128(at, _mm_andnot_si128(alphaBytes, _mm_loadu_si128(at)));
            }
            continue;
        }
        if (opaqueTint && _mm_movemask_epi8(_mm_cmpeq_epi32(sourceAlpha, alphaBytes)) == 0xFFFF) {
            __m128i result = RedLow && !Tinted ? source
                                               : _mm_packus_epi16(colourOnly(_mm_unpacklo_epi8(source, zero)),
                                                                  colourOnly(_mm_unpackhi_epi8(source, zero)));
            if (!HasAlpha) result = _mm_andnot_si128(alphaBytes, result);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), result);
            continue;
        }
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        __m128i low = blendPair(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero));
        __m128i high = blendPair(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(target, zero));
        __m128i result = _mm_packus_epi16(low, high);
        if (!HasAlpha) result = _mm_andnot_si128(alphaBytes, result);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), result);
    }
    return i;
}

// One colour blended over four pixels at a time, as BlendFour blends four texels of that colour:
// the colour's share is the same for every pixel, so only the part kept from below is worked out.
// Returns how many pixels it did (a multiple of four).
template <bool RedLow, bool HasAlpha>
int BlendColourFour(Uint32* pixels, int count, const BlitTint& colour) {
    const short alpha = short(colour.a);
    auto share = [&](std::uint8_t channel) { return short(Div255(Uint32(channel) * colour.a)); };
    const short first = share(RedLow ? colour.r : colour.b), second = share(colour.g), third = share(RedLow ? colour.b : colour.r);
    const __m128i shown = _mm_setr_epi16(first, second, third, alpha, first, second, third, alpha);
    const __m128i keep = _mm_set1_epi16(short(255 - colour.a));
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i target = _mm_loadu_si128(at);
        const __m128i low = _mm_add_epi16(shown, Div255Lanes(_mm_mullo_epi16(keep, _mm_unpacklo_epi8(target, zero))));
        const __m128i high = _mm_add_epi16(shown, Div255Lanes(_mm_mullo_epi16(keep, _mm_unpackhi_epi8(target, zero))));
        __m128i result = _mm_packus_epi16(low, high);
        if (!HasAlpha) result = _mm_andnot_si128(alphaBytes, result);
        _mm_storeu_si128(at, result);
    }
    return i;
}
#endif

// One texel over one target pixel: tinted, then alpha-blended or added, rounding as integer / 255.
// The tint and the blend are template arguments so the common untinted case does no products.
template <typename Out, bool HasAlpha, bool Tinted, bool Additive>
struct Composer {
    static void Apply(Uint32& pixel, const std::uint8_t* texel, const BlitTint& tint) {
        Uint32 sa = Tinted ? Div255(texel[3] * Uint32(tint.a)) : texel[3];
        if (sa == 0) return;
        Uint32 sr = texel[0], sg = texel[1], sb = texel[2];
        if (Tinted) {
            sr = Div255(sr * tint.r);
            sg = Div255(sg * tint.g);
            sb = Div255(sb * tint.b);
        }
        if (!Additive && sa == 255) {  // covers whatever was there
            pixel = (sr << Out::R) | (sg << Out::G) | (sb << Out::B) | (HasAlpha ? 255u << Out::A : 0u);
            return;
        }
        if (sa < 255) {
            sr = Div255(sr * sa);
            sg = Div255(sg * sa);
            sb = Div255(sb * sa);
        }
        Uint32 dr = (pixel >> Out::R) & 0xFF, dg = (pixel >> Out::G) & 0xFF, db = (pixel >> Out::B) & 0xFF;
        Uint32 da = HasAlpha ? pixel >> Out::A : 255;
        if (Additive) {
            dr = std::min(255u, sr + dr);
            dg = std::min(255u, sg + dg);
            db = std::min(255u, sb + db);
        } else {
            const Uint32 keep = 255 - sa;
            dr = sr + Div255(keep * dr);
            dg = sg + Div255(keep * dg);
            db = sb + Div255(keep * db);
            da = sa + Div255(keep * da);
        }
        Uint32 result = (dr << Out::R) | (dg << Out::G) | (db << Out::B);
        if (HasAlpha) result |= da << Out::A;
        pixel = result;
    }

    // A row of pixels under one colour (an alpha-blended fill: the colour is the texel, untinted).
    static void ColourRow(Uint32* pixels, int count, const BlitTint& colour) {
        int done = 0;
#if defined(__SSE2__)
        if constexpr (!Tinted && !Additive) done = BlendColourFour<Out::R == 0, HasAlpha>(pixels, count, colour);
#endif
        const std::uint8_t texel[4] = {colour.r, colour.g, colour.b, colour.a};
        for (int i = done; i < count; ++i) Apply(pixels[i], texel, BlitTint{});
    }

    // A row of texels (RGBA bytes, already fetched) over a row of pixels.
    static void Row(Uint32* pixels, const Uint32* texels, int count, const BlitTint& tint) {
        int done = 0;
#if defined(__SSE2__)
        if (!Additive) done = BlendFour<Out::R == 0, HasAlpha, Tinted>(pixels, texels, count, tint);
#endif
        for (int i = done; i < count; ++i) Apply(pixels[i], reinterpret_cast<const std::uint8_t*>(texels + i), tint);
    }
};

template <typename Out, bool HasAlpha, typename Loop>
void WithBlend(const BlitTint& tint, bool additive, Loop&& loop) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    if (tinted && additive) loop(Composer<Out, HasAlpha, true, true>{});
    else if (tinted) loop(Composer<Out, HasAlpha, true, false>{});
    else if (additive) loop(Composer<Out, HasAlpha, false, true>{});
    else loop(Composer<Out, HasAlpha, false, false>{});
}

bool IsRedLow(const SDL_PixelFormat* f) { return f->Rmask == 0xFFu && f->Gmask == 0xFF00u && f->Bmask == 0xFF0000u; }
bool IsRedHigh(const SDL_PixelFormat* f) { return f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu; }

// Runs the pixel loop with the composer the target layout, tint and blend call for, so the loop
// has constant shifts and no products it does not need.
template <typename Loop>
void WithComposer(const SDL_PixelFormat* format, const BlitTint& tint, bool additive, Loop&& loop) {
    const bool alpha = format->Amask != 0;
    if (IsRedLow(format))
        alpha ? WithBlend<Layout<true, true>, true>(tint, additive, loop)
              : WithBlend<Layout<true, false>, false>(tint, additive, loop);
    else
        alpha ? WithBlend<Layout<false, true>, true>(tint, additive, loop)
              : WithBlend<Layout<false, false>, false>(tint, additive, loop);
}

// Texel indices along one axis for the target pixels [first, first + count) of a copy targetLength
// long: 16.16 steps starting half a step in. Each index is multiplied by stride (bytes per texel,
// or per row). Only the pixels a clip leaves are worked out.
void MapAxis(std::vector<std::ptrdiff_t>& out, int sourceStart, int sourceLength, int targetLength, bool flip,
             std::ptrdiff_t stride, int first, int count) {
    out.resize(std::size_t(count));
    const Uint32 step = Uint32((std::int64_t(sourceLength) << 16) / targetLength);
    for (int i = 0; i < count; ++i) {
        const int pixel = flip ? targetLength - 1 - (first + i) : first + i;
        const Uint32 position = step / 2 + Uint32(pixel) * step;
        out[std::size_t(i)] = (sourceStart + std::min(int(position >> 16), sourceLength - 1)) * stride;
    }
}
// The pixels of row py (relative to the quad's origin) whose centres have s and t both in [0, 1),
// as [firstX, endX) within bounds; s and t are linear in x with the given coefficients.
bool RowSpan(glm::vec2 sOf, glm::vec2 tOf, float originX, float py, const SDL_Rect& bounds, int& firstX, int& endX) {
    float from = float(bounds.x), to = float(bounds.x + bounds.w);
    for (glm::vec2 coefficients : {sOf, tOf}) {
        const float base = coefficients.y * py - coefficients.x * originX, slope = coefficients.x;
        if (std::abs(slope) < 1e-9f) {
            if (base < 0.0f || base >= 1.0f) return false;
            continue;
        }
        float a = -base / slope, b = (1.0f - base) / slope;
        if (a > b) std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    }
    firstX = std::max(bounds.x, int(std::ceil(from - 0.5f)));
    endX = std::min(bounds.x + bounds.w, int(std::ceil(to - 0.5f)));
    return firstX < endX;
}
// The texels of one row of a scaled copy, by their byte offsets within the source row. Arguments
// by value: read through the caller's references they would be reloaded after every store.
void FetchColumns(Uint32* texels, int count, const std::uint8_t* sourceRow, const std::ptrdiff_t* columns) {
    for (int i = 0; i < count; ++i) std::memcpy(texels + i, sourceRow + columns[i], 4);
}

// The texels of one row of a turned copy: texel coordinates start at `at` and step along the row.
void FetchAlong(Uint32* texels, int count, glm::vec2 at, glm::vec2 step, const std::uint8_t* pixels,
                std::ptrdiff_t pitch, int lastU, int lastV) {
    for (int i = 0; i < count; ++i, at += step) {
        const int u = std::clamp(int(at.x), 0, lastU), v = std::clamp(int(at.y), 0, lastV);
        std::memcpy(texels + i, pixels + std::ptrdiff_t(v) * pitch + std::ptrdiff_t(u) * 4, 4);
    }
}

// Whether every texel of the row is opaque.
bool AllOpaque(const Uint32* texels, int count) {
    std::uint8_t alpha = 255;
    for (int i = 0; i < count; ++i) alpha &= reinterpret_cast<const std::uint8_t*>(texels + i)[3];
    return alpha == 255;
}

// A draw at zero alpha leaves every pixel as it was (a target without alpha would still have its
// unused top byte cleared by the blend, so it is drawn).
bool ShowsNothing(const SDL_Surface* target, std::uint8_t alpha, bool additive) {
    return alpha == 0 && (additive || target->format->Amask != 0);
}
} // namespace

bool SoftwareBlit::CanTarget(const SDL_Surface* target) {
    if (!target || target->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat* f = target->format;
    return (IsRedLow(f) || IsRedHigh(f)) && (f->Amask == 0 || f->Amask == 0xFF000000u);
}

void SoftwareBlit::PickColumns(const SDL_Surface* source, const SDL_Rect& from, int width, bool flipX, PickedColumns& out) {
    static thread_local std::vector<std::ptrdiff_t> columns;
    MapAxis(columns, from.x, from.w, width, flipX, 4, 0, width);
    out.width = width;
    out.texels.resize(std::size_t(from.h) * std::size_t(width));
    const auto* sourcePixels = static_cast<const std::uint8_t*>(source->pixels);
    for (int y = 0; y < from.h; ++y)
        FetchColumns(out.texels.data() + std::size_t(y) * std::size_t(width), width,
                     sourcePixels + std::ptrdiff_t(from.y + y) * source->pitch, columns.data());
}

void SoftwareBlit::Copy(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source, const SDL_Rect& from,
                        const SDL_Rect& to, bool flipX, bool flipY, BlitTint tint, bool additive,
                        const PickedColumns* picked) {
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0 || ShowsNothing(target, tint.a, additive)) return;
    SDL_Rect bounds{0, 0, target->w, target->h}, visible{};
    if (!SDL_IntersectRect(&clip, &bounds, &bounds) || !SDL_IntersectRect(&to, &bounds, &visible)) return;
    if (picked && picked->width != to.w) picked = nullptr;
    // Where each visible row's texels start: a row of the picked columns, a source row read as it
    // is when the copy is not scaled across, or a source row to fetch the columns from.
    const bool straight = from.w == to.w && !flipX;
    const bool gather = !picked && !straight;
    const auto* sourcePixels = static_cast<const std::uint8_t*>(source->pixels);
    const std::uint8_t* base = picked ? reinterpret_cast<const std::uint8_t*>(picked->texels.data()) + std::ptrdiff_t(visible.x - to.x) * 4
                               : straight ? sourcePixels + std::ptrdiff_t(from.x + visible.x - to.x) * 4
                                          : sourcePixels;
    static thread_local std::vector<std::ptrdiff_t> columns, rows;
    if (gather) MapAxis(columns, from.x, from.w, to.w, flipX, 4, visible.x - to.x, visible.w);
    MapAxis(rows, picked ? 0 : from.y, from.h, to.h, flipY, picked ? std::ptrdiff_t(to.w) * 4 : source->pitch,
            visible.y - to.y, visible.h);
    static thread_local std::vector<Uint32> fetched;
    fetched.resize(std::size_t(visible.w));
    auto* targetPixels = static_cast<std::uint8_t*>(target->pixels);
    const std::ptrdiff_t* column = columns.data();
    Uint32* buffer = fetched.data();
    const int width = visible.w;
    // Opaque texels under an opaque tint give pixels that do not depend on what was there.
    const bool replaces = !additive && tint.a == 255;
    WithComposer(target->format, tint, additive, [&](auto composer) {
        const std::uint8_t* lastRow = nullptr;
        const Uint32* drawnRow = nullptr;  // the last row drawn, when it replaced its pixels
        for (int y = visible.y; y < visible.y + visible.h; ++y) {
            const std::uint8_t* sourceRow = base + rows[std::size_t(y - visible.y)];
            auto* row = reinterpret_cast<Uint32*>(targetPixels + std::ptrdiff_t(y) * target->pitch) + visible.x;
            // An enlarged copy shows each source row on several target rows: fetched once, and
            // when its texels all replace what lies below, the row drawn last is the row to draw.
            if (sourceRow == lastRow && drawnRow) {
                std::memcpy(row, drawnRow, std::size_t(width) * 4);
                continue;
            }
            if (gather && sourceRow != lastRow) FetchColumns(buffer, width, sourceRow, column);
            lastRow = sourceRow;
            const Uint32* texels = gather ? buffer : reinterpret_cast<const Uint32*>(sourceRow);
            composer.Row(row, texels, width, tint);
            drawnRow = replaces && AllOpaque(texels, width) ? row : nullptr;
        }
    });
}

void SoftwareBlit::Fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, BlitTint colour, FillMode mode) {
    if (mode != FillMode::Replace && ShowsNothing(target, colour.a, mode == FillMode::Add)) return;
    SDL_Rect bounds{0, 0, target->w, target->h}, visible{};
    if (!SDL_IntersectRect(&clip, &bounds, &bounds) || !SDL_IntersectRect(&rect, &bounds, &visible)) return;
    auto* targetPixels = static_cast<std::uint8_t*>(target->pixels);
    auto rowAt = [&](int y) { return reinterpret_cast<Uint32*>(targetPixels + std::ptrdiff_t(y) * target->pitch) + visible.x; };
    if (mode == FillMode::Replace) {
        const Uint32 value = SDL_MapRGBA(target->format, colour.r, colour.g, colour.b, colour.a);
        for (int y = visible.y; y < visible.y + visible.h; ++y) std::fill_n(rowAt(y), visible.w, value);
        return;
    }
    if (mode == FillMode::Blend) {
        WithComposer(target->format, BlitTint{}, false, [&](auto composer) {
            for (int y = visible.y; y < visible.y + visible.h; ++y) composer.ColourRow(rowAt(y), visible.w, colour);
        });
        return;
    }
    // An added fill is a copy of one texel of that colour.
    const std::uint8_t texel[4] = {colour.r, colour.g, colour.b, colour.a};
    Uint32 packed = 0;
    std::memcpy(&packed, texel, 4);
    static thread_local std::vector<Uint32> texels;
    texels.assign(std::size_t(visible.w), packed);
    WithComposer(target->format, BlitTint{}, mode == FillMode::Add, [&](auto composer) {
        for (int y = visible.y; y < visible.y + visible.h; ++y) composer.Row(rowAt(y), texels.data(), visible.w, BlitTint{});
    });
}

void SoftwareBlit::CopyParallelogram(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source,
                                     const Corner corners[4], BlitTint tint, bool additive) {
    // Corners: bottom-left, top-left, top-right, bottom-right; the quad is origin + s * side + t * up.
    const glm::vec2 origin = corners[0].position, up = corners[1].position - origin, side = corners[3].position - origin;
    const float determinant = side.x * up.y - side.y * up.x;
    if (std::abs(determinant) < 1e-6f || ShowsNothing(target, tint.a, additive)) return;
    SDL_Rect bounds{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&clip, &bounds, &bounds)) return;
    float minY = origin.y, maxY = origin.y;
    for (int i = 1; i < 4; ++i) {
        minY = std::min(minY, corners[i].position.y);
        maxY = std::max(maxY, corners[i].position.y);
    }
    const int firstRow = std::max(bounds.y, int(std::floor(minY))), lastRow = std::min(bounds.y + bounds.h - 1, int(std::ceil(maxY)));
    // (s, t) of a point p: the inverse of [side up].
    const glm::vec2 sOf{up.y / determinant, -up.x / determinant}, tOf{-side.y / determinant, side.x / determinant};
    const glm::vec2 uv0 = corners[0].uv, uvSide = corners[3].uv - uv0, uvUp = corners[1].uv - uv0;
    const float width = float(source->w), height = float(source->h);
    const auto* sourcePixels = static_cast<const std::uint8_t*>(source->pixels);
    auto* targetPixels = static_cast<std::uint8_t*>(target->pixels);
    // Texel coordinates are affine in the pixel position: per row a start and a step along x.
    const glm::vec2 texelPerS = uvSide * glm::vec2(width, height), texelPerT = uvUp * glm::vec2(width, height);
    const glm::vec2 texelStep = sOf.x * texelPerS + tOf.x * texelPerT;
    static thread_local std::vector<Uint32> fetched;
    fetched.resize(std::size_t(bounds.w));
    WithComposer(target->format, tint, additive, [&](auto composer) {
        for (int y = firstRow; y <= lastRow; ++y) {
            const float py = float(y) + 0.5f - origin.y;
            int firstX = 0, endX = 0;
            if (!RowSpan(sOf, tOf, origin.x, py, bounds, firstX, endX)) continue;
            const glm::vec2 p{float(firstX) + 0.5f - origin.x, py};
            glm::vec2 texelAt = uv0 * glm::vec2(width, height) + glm::dot(sOf, p) * texelPerS + glm::dot(tOf, p) * texelPerT;
            auto* row = reinterpret_cast<Uint32*>(targetPixels + std::ptrdiff_t(y) * target->pitch);
            FetchAlong(fetched.data(), endX - firstX, texelAt, texelStep, sourcePixels, source->pitch, source->w - 1, source->h - 1);
            composer.Row(row + firstX, fetched.data(), endX - firstX, tint);
        }
    });
}

} // namespace Engine
