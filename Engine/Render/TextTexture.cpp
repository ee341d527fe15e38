/*
 * Renders styled text into a texture and keeps it until the style changes. Update lays the text
 * out through Measure, creates a transparent surface of exactly that size, draws each placed run
 * into it and hands the surface to a Texture. Layout and drawing both ask Font::Get for the same
 * pixel size, so the measured positions fit the glyphs.
 */
#include "Engine/Render/TextTexture.h"

#include "Engine/Render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

std::vector<TextRun> RunsOf(const TextStyle& style) {
    glm::vec4 base(style.color, 1.0f);
    if (style.richText) return ParseRichText(style.text, base);
    return {TextRun{style.text, base}};
}

// Glyph boxes of neighbouring runs may overlap; keeping the stronger alpha avoids clipped edges.
void ComposeMaxAlpha(SDL_Surface* source, SDL_Surface* target, int left, int top) {
    for (int y = 0; y < source->h; ++y) {
        int ty = top + y;
        if (ty < 0 || ty >= target->h) continue;
        auto* from = static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
        auto* to = static_cast<std::uint8_t*>(target->pixels) + ty * target->pitch;
        for (int x = 0; x < source->w; ++x) {
            int tx = left + x;
            if (tx < 0 || tx >= target->w) continue;
            const std::uint8_t* s = from + x * 4;
            std::uint8_t* d = to + tx * 4;
            // Pixels are copied whole and not blended. RGBA32 fixes the byte order as R, G, B, A
            // on every platform, so byte 3 is alpha.
            if (s[3] > d[3]) std::copy(s, s + 4, d);
        }
    }
}

int LineOffset(const TextLayout& layout, int line, HorizontalAlignment alignment) {
    // The widest line has no spare room and the offset is never negative. Beside a line of 100, a
    // line of 60 moves by 20 when centred and by 40 when right-aligned.
    int spare = layout.width - layout.lineWidths[line];
    if (alignment == HorizontalAlignment::Center) return spare / 2;
    if (alignment == HorizontalAlignment::Right) return spare;
    return 0;
}

void RenderRun(TTF_Font* font, const PlacedRun& run, int left, int top, SDL_Surface* target) {
    SDL_Color color{static_cast<Uint8>(run.color.r * 255 + 0.5f), static_cast<Uint8>(run.color.g * 255 + 0.5f),
                    static_cast<Uint8>(run.color.b * 255 + 0.5f), 255};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), color);
    if (!glyphs) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return;
    // Glyphs are rendered at full opacity, and the run's own alpha is multiplied into their edge
    // coverage here, before runs are combined.
    if (run.color.a < 1.0f) {
        for (int y = 0; y < rgba->h; ++y) {
            auto* row = static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) row[x * 4 + 3] = static_cast<std::uint8_t>(row[x * 4 + 3] * run.color.a);
        }
    }
    ComposeMaxAlpha(rgba, target, left, top);
    SDL_FreeSurface(rgba);
}

} // namespace

TextLayout TextTexture::Measure(const TextStyle& style) {
    TTF_Font* font = Font::Get(style.pixelSize);
    TextLayoutSettings settings;
    settings.maxWidth = style.maxWidth;
    settings.wrap = style.wrap;
    // Without a font the widths are all 0 but lines still get a height, so line counts and heights
    // remain usable.
    settings.lineHeight = font ? TTF_FontLineSkip(font) : style.pixelSize;
    settings.lineSpacing = style.lineSpacing;
    return LayoutText(RunsOf(style), MeasureWith(font), settings);
}

const std::shared_ptr<Texture>& TextTexture::Update(const TextStyle& style) {
    // _valid makes the first call go through even if its style equals the default one. A null
    // result is kept in the same way until the style changes.
    if (_valid && style == _style) return _texture;
    _style = style;
    _valid = true;
    _layout = Measure(style);
    _texture.reset();
    TTF_Font* font = Font::Get(style.pixelSize);
    if (!font || _layout.width <= 0 || _layout.height <= 0) return _texture;

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, _layout.width, _layout.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return _texture;
    SDL_FillRect(surface, nullptr, 0);
    for (const PlacedRun& run : _layout.runs)
        RenderRun(font, run, LineOffset(_layout, run.line, style.alignment) + run.x, run.line * _layout.lineStep,
                  surface);
    // FromSurface takes over the surface, so it must not be freed or used here afterwards.
    _texture = Texture::FromSurface(surface, "text");
    ++_renders;
    return _texture;
}

} // namespace Engine
