/*
 * Draws meshes through SDL, but writes the pixels itself where the target is a CPU surface.
 * DrawGeometry tries axis-aligned rectangles, then flat parallelograms, and leaves the rest to
 * SDL_RenderGeometry. Direct drawing goes through DrawInSoftware, which flushes SDL's queue so
 * that both kinds of drawing keep their order. _uploaded holds SDL textures by texture id and
 * _picked holds prepared columns for scaled copies; Present prunes both and advances the frame
 * count that _picked depends on, so a frame has to end with it.
 */
#include "Engine/Render/SdlRenderBackend.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/SoftwareBlit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Engine {

namespace {
// Clamps first, then rounds to nearest by adding a half before truncating: 0.5 gives 127.5 + 0.5 =
// 128.
Uint8 ToByte(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : _renderer(renderer), _surface(surface), _window(window) {}

// The order matters: textures belong to the renderer, so they go before it, and a software
// renderer draws into _surface, so the surface goes last. The window is not destroyed here.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, entry] : _uploaded) SDL_DestroyTexture(entry.texture);
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

bool SdlRenderBackend::HasGraphicsDevice() {
    std::error_code error;
    // With the error code overload a missing directory gives an empty iteration instead of an
    // exception, and the answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool preferAccelerated) {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    // Without a graphics device the accelerated path is a CPU rasteriser that loads a shader
    // compiler at start (about 140 ms and 85 MB) and draws no faster than the software renderer.
    // SDL_RENDER_DRIVER, when set, still picks the renderer.
    if (!SDL_getenv("SDL_RENDER_DRIVER") && !HasGraphicsDevice()) preferAccelerated = false;
    // The window surface of the software renderer would otherwise probe OpenGL the same way.
    if (!preferAccelerated) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (preferAccelerated) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached both when software was chosen and when the accelerated renderer could not be
    // created, so a failure there still leaves a working fallback.
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!renderer) {
        Log::Error(std::string("Render: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    auto backend = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr, window));
    // Makes SoftwareTarget return the window's surface, which opens the direct pixel paths for
    // this window.
    backend->_softwareWindow = software;
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Software(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Render: cannot create a software target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Render: cannot create a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The backend takes over both the renderer and the surface and frees them in its destructor.
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface, nullptr));
}

glm::ivec2 SdlRenderBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

void SdlRenderBackend::Clear(const glm::vec4& color) {
    // A clear covers the whole output. _clip has to go as well as SDL's own clip, because
    // DrawInSoftware reads _clip, and both stay off until the next SetClip.
    _clip.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    const BlitTint colour{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (SDL_Surface* output = SoftwareTarget(); SoftwareBlit::CanTarget(output)) {
        FillRectangle({0.0f, 0.0f, float(output->w), float(output->h)}, colour, SDL_BLENDMODE_NONE);
        return;
    }
    SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(_renderer);
}

// Finds or creates the SDL texture for an engine texture, one per id. Null means there are no
// pixels or SDL refused them; failures are not remembered, so the next draw tries again.
SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    // A frame asks for the same texture many times in a row (every quad, every part).
    if (_lastUploaded && _lastUploadedId == texture.Id()) return _lastUploaded;
    auto found = _uploaded.find(texture.Id());
    if (found != _uploaded.end()) {
        _lastUploadedId = texture.Id();
        _lastUploaded = found->second.texture;
        return _lastUploaded;
    }
    SDL_Surface* pixels = texture.Surface();
    if (!pixels) return nullptr;  // the decoding failure is already reported
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(_renderer, pixels);
    if (!uploaded) {
        Log::Error("Render: cannot upload " + texture.Name() + ": " + SDL_GetError());
        return nullptr;
    }
    // The cache holds only a weak reference, so it does not keep the texture alive;
    // DropDeadTextures destroys the SDL copy once the owner has expired.
    _uploaded[texture.Id()] = {texture.weak_from_this(), uploaded};
    return uploaded;
}

// Goes from the most specialised path to the most general. The first two either draw the whole
// mesh and return true or draw nothing and return false, so falling through never draws a quad
// twice. A mesh counts as one draw call whichever path takes it.
void SdlRenderBackend::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    if (texture && !sdlTexture) return;
    SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (sdlTexture) SDL_SetTextureBlendMode(sdlTexture, mode);
    else SDL_SetRenderDrawBlendMode(_renderer, mode);
    if (DrawAsRectangles(texture, sdlTexture, vertices, indices, blend)) {
        ++_drawCalls;
        return;
    }

    if (sdlTexture && DrawAsParallelograms(*texture, vertices, indices, blend)) {
        ++_drawCalls;
        return;
    }

    // The buffer is a member sized in bytes, so its storage carries over from draw to draw.
    _scratch.resize(vertices.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(_scratch.data());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        out[i].position = {v.position.x, v.position.y};
        out[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_RenderGeometry(_renderer, sdlTexture, out, static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++_drawCalls;
}

namespace {
bool IsFlat(const Vertex* q) { return q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color; }

// Compares exactly, without tolerance. Once this holds, the bottom-left and top-right corners
// alone fix the target, the texels and the tint, which is why PlaceQuad takes just those two.
bool IsAxisAligned(const Vertex* q) {
    const Vertex &bl = q[0], &tl = q[1], &tr = q[2], &br = q[3];
    bool square = bl.position.x == tl.position.x && tr.position.x == br.position.x && tl.position.y == tr.position.y &&
                  bl.position.y == br.position.y;
    bool mapped = bl.uv.x == tl.uv.x && tr.uv.x == br.uv.x && tl.uv.y == tr.uv.y && bl.uv.y == br.uv.y;
    return square && mapped && IsFlat(q);
}

bool IsAxisAlignedQuad(std::span<const Vertex> v, std::span<const int> idx, std::size_t at) {
    const Vertex* q = QuadCorners(v, idx, at);
    return q && IsAxisAligned(q);
}

bool Near(glm::vec2 a, glm::vec2 b, float tolerance) { return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance; }

// A quad whose corners and texture coordinates both form parallelograms (a sprite rotated or
// sheared as a whole), in one colour.
bool IsFlatParallelogram(std::span<const Vertex> v, std::span<const int> idx, std::size_t at) {
    const Vertex* q = QuadCorners(v, idx, at);
    if (!q) return false;
    const Vertex &bl = q[0], &tl = q[1], &tr = q[2], &br = q[3];
    // Three corners predict the fourth: with bl (0, 0), tl (0, 10) and br (20, 0), tr has to be
    // within 0.01 of (20, 10) on each axis. Texture coordinates get a tighter limit because they
    // span 0..1: 1e-4 is a tenth of a texel on a texture 1000 texels wide.
    return IsFlat(q) && Near(tr.position, tl.position + br.position - bl.position, 0.01f) &&
           Near(tr.uv, tl.uv + br.uv - bl.uv, 1e-4f);
}
} // namespace

bool SdlRenderBackend::DrawAsParallelograms(const Texture& texture, std::span<const Vertex> vertices,
                                            std::span<const int> indices, BlendMode blend) {
    SDL_Surface* pixels = texture.Surface();
    if (!pixels || !SoftwareBlit::CanTarget(SoftwareTarget()) || indices.size() % 6 != 0) return false;
    // Every quad is checked before the first is drawn; giving up halfway would have DrawGeometry
    // draw the finished ones again.
    for (std::size_t at = 0; at < indices.size(); at += 6)
        if (!IsFlatParallelogram(vertices, indices, at)) return false;
    DrawInSoftware([&](SDL_Surface* output, const SDL_Rect& clip) {
        for (std::size_t at = 0; at < indices.size(); at += 6) {
            // The check above found the indices in Mesh::AddQuad's pattern, so the first index
            // leads to four corners in a row.
            const Vertex* quad = &vertices[std::size_t(indices[at])];
            const SoftwareBlit::Corner corners[4] = {{quad[0].position, quad[0].uv},
                                                     {quad[1].position, quad[1].uv},
                                                     {quad[2].position, quad[2].uv},
                                                     {quad[3].position, quad[3].uv}};
            const glm::vec4& c = quad[0].color;
            SoftwareBlit::CopyParallelogram(output, clip, pixels, corners,
                                            {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
                                            blend == BlendMode::Additive);
        }
    });
    return true;
}

namespace {
// Where an axis-aligned one-colour quad lands, which texels it shows and how it is tinted.
struct PlacedQuad {
    SDL_FRect target{};
    SDL_Rect source{};
    int flip = SDL_FLIP_NONE;
    BlitTint tint;
};

// Takes opposite corners in any orientation: the target and source come out with positive sizes,
// and a mirrored quad is expressed through the flip flags instead. Without a texture the source
// stays empty.
PlacedQuad PlaceQuad(const Texture* texture, const Vertex& bl, const Vertex& tr) {
    PlacedQuad quad;
    quad.target = {std::min(bl.position.x, tr.position.x), std::min(bl.position.y, tr.position.y),
                   std::abs(tr.position.x - bl.position.x), std::abs(tr.position.y - bl.position.y)};
    quad.tint = {ToByte(bl.color.r), ToByte(bl.color.g), ToByte(bl.color.b), ToByte(bl.color.a)};
    if (!texture) return quad;
    float w = float(texture->Width()), h = float(texture->Height());
    float u0 = std::min(bl.uv.x, tr.uv.x), u1 = std::max(bl.uv.x, tr.uv.x);
    float v0 = std::min(bl.uv.y, tr.uv.y), v1 = std::max(bl.uv.y, tr.uv.y);
    // A stretched slice may be zero texels wide (borders meeting); it still shows the texel between.
    int x0 = std::clamp(int(std::lround(u0 * w)), 0, int(w) - 1), y0 = std::clamp(int(std::lround(v0 * h)), 0, int(h) - 1);
    // On a texture 64 texels wide, u from 0.25 to 0.5 gives x0 = 16 and width 32 - 16 = 16. With
    // both at 1.0, x0 is clamped from 64 to 63 and the width is 1, so the source stays inside the
    // texture.
    quad.source = {x0, y0, std::max(1, int(std::lround(u1 * w)) - x0), std::max(1, int(std::lround(v1 * h)) - y0)};
    // Only a disagreement between the two directions is a mirror. If position runs from 100 down
    // to 50 while u rises from 0 to 1, the quad is flipped; if both fall, the reversals cancel
    // out.
    if ((tr.uv.x < bl.uv.x) != (tr.position.x < bl.position.x)) quad.flip |= SDL_FLIP_HORIZONTAL;
    // Texture v grows downwards like pixel y, so a right-way-up quad has v falling as y falls.
    if ((bl.uv.y < tr.uv.y) != (bl.position.y < tr.position.y)) quad.flip |= SDL_FLIP_VERTICAL;
    return quad;
}

// True when the texels would go out unchanged: no tint, no mirroring and ordinary blending.
bool IsPlain(const PlacedQuad& quad, BlendMode blend) {
    const BlitTint& t = quad.tint;
    return t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255 && quad.flip == SDL_FLIP_NONE && blend == BlendMode::Alpha;
}

// The whole pixels a software draw of this rectangle writes, the fractions dropped.
SDL_Rect WholePixels(const SDL_FRect& target) { return {int(target.x), int(target.y), int(target.w), int(target.h)}; }

// The pixels a software fill of this rectangle writes: at least one.
SDL_Rect FilledPixels(const SDL_FRect& target) {
    // A sliver 0.6 wide at x = 10.7 fills column 10 with width 1, where WholePixels would give it
    // width 0. The casts truncate toward zero, so x = -0.5 lands on 0.
    return {int(target.x), int(target.y), std::max(1, int(target.w)), std::max(1, int(target.h))};
}

ClipRect ToClipRect(const SDL_Rect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// One texel per pixel in both directions, so nothing is scaled.
bool IsStraight(const SDL_Rect& placed, const SDL_Rect& source) { return placed.w == source.w && placed.h == source.h; }
} // namespace

bool SdlRenderBackend::DrawAsRectangles(const Texture* texture, SDL_Texture* sdlTexture,
                                        std::span<const Vertex> vertices, std::span<const int> indices,
                                        BlendMode blend) {
    if (indices.size() % 6 != 0) return false;
    // All quads have to qualify before anything is drawn, because a false return hands the whole
    // mesh to the next path.
    for (std::size_t at = 0; at < indices.size(); at += 6)
        if (!IsAxisAlignedQuad(vertices, indices, at)) return false;
    for (std::size_t at = 0; at < indices.size(); at += 6) {
        const PlacedQuad quad = PlaceQuad(texture, vertices[indices[at]], vertices[indices[at] + 2]);
        const SDL_FRect& target = quad.target;
        // Quads without area have to be skipped here, since FilledPixels would widen them to a
        // pixel. FootprintOf makes the same test.
        if (target.w <= 0.0f || target.h <= 0.0f) continue;
        const Uint8 r = quad.tint.r, g = quad.tint.g, b = quad.tint.b, a = quad.tint.a;
        if (!sdlTexture) {
            // An opaque fill needs no blending, which keeps full-screen backgrounds cheap.
            SDL_BlendMode fill = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                 : a == 255                  ? SDL_BLENDMODE_NONE
                                                             : SDL_BLENDMODE_BLEND;
            FillRectangle(target, {r, g, b, a}, fill);
            continue;
        }
        if (blend == BlendMode::Alpha && a == 255 && texture->IsOpaqueWhite()) {
            // An opaque tint over white texels gives the tint itself: the same pixels as a fill,
            // without the scaled, modulated copy.
            FillRectangle(target, {r, g, b, a}, SDL_BLENDMODE_NONE);
            continue;
        }
        const SDL_Rect& source = quad.source;
        const int flip = quad.flip;
        // False means that nothing was written, and SDL then draws this quad with the tint set as
        // modulation.
        if (CopyInSoftware(*texture, source, target, flip, {r, g, b, a}, blend)) continue;
        SDL_SetTextureColorMod(sdlTexture, r, g, b);
        SDL_SetTextureAlphaMod(sdlTexture, a);
        SDL_RenderCopyExF(_renderer, sdlTexture, &source, &target, 0.0, nullptr, SDL_RendererFlip(flip));
    }
    // Colour and alpha modulation are state of the cached SDL texture, so they go back to neutral
    // after the last quad.
    if (sdlTexture) {
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    return true;
}

// Follows the branches of DrawAsRectangles for a single quad, so a change to what that method
// writes has to be repeated here. An opaque area reported too large would pass off pixels as
// covered that still show what lies below.
std::optional<QuadFootprint> SdlRenderBackend::FootprintOf(const Texture* texture, const Vertex* corners, BlendMode blend) {
    // Only the software draws of axis-aligned quads are known pixel for pixel (DrawAsRectangles).
    if (!SoftwareBlit::CanTarget(SoftwareTarget()) || !IsAxisAligned(corners)) return std::nullopt;
    const PlacedQuad quad = PlaceQuad(texture, corners[0], corners[2]);
    if (quad.target.w <= 0.0f || quad.target.h <= 0.0f) return QuadFootprint{};  // drawn as nothing
    if (texture && !Upload(*texture)) return QuadFootprint{};                     // not drawn at all
    // An additive or translucent draw depends on the pixels below, so it has a reach but no opaque
    // part.
    const bool opaqueTint = blend == BlendMode::Alpha && quad.tint.a == 255;
    if (!texture || (opaqueTint && texture->IsOpaqueWhite())) {
        const ClipRect filled = ToClipRect(FilledPixels(quad.target));
        return QuadFootprint{filled, opaqueTint ? filled : ClipRect{}};
    }
    const SDL_Rect placed = WholePixels(quad.target);
    // The same test by which CopyInSoftware declines a quad and leaves it to SDL. A 32 by 32 copy
    // at (10, 20) is reported as reaching 34 by 34 pixels from (9, 19).
    if (IsPlain(quad, blend) && IsStraight(placed, quad.source))
        // The renderer's own straight copy, which may keep the target's alpha: never a cover, and
        // a pixel more all round for its own rounding.
        return QuadFootprint{{placed.x - 1, placed.y - 1, placed.w + 2, placed.h + 2}, {}};
    // Our copies: opaque texels under an opaque tint replace what is below.
    const ClipRect copied = ToClipRect(placed);
    return QuadFootprint{copied, opaqueTint && texture->IsOpaque() ? copied : ClipRect{}};
}

// Fills directly when there is a suitable software surface and through SDL otherwise. The direct
// path knows three modes, and any mode other than none or add is treated as a blend.
void SdlRenderBackend::FillRectangle(const SDL_FRect& target, BlitTint colour, SDL_BlendMode mode) {
    if (SoftwareBlit::CanTarget(SoftwareTarget())) {
        // The renderer's fill streams past the cache, so the blends drawn over it next read memory.
        const SDL_Rect placed = FilledPixels(target);
        const SoftwareBlit::FillMode fill = mode == SDL_BLENDMODE_NONE  ? SoftwareBlit::FillMode::Replace
                                            : mode == SDL_BLENDMODE_ADD ? SoftwareBlit::FillMode::Add
                                                                        : SoftwareBlit::FillMode::Blend;
        DrawInSoftware([&](SDL_Surface* output, const SDL_Rect& clip) { SoftwareBlit::Fill(output, clip, placed, colour, fill); });
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, mode);
    SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(_renderer, &target);
}

// The surface for direct drawing: the backend's own, the window's for a software window, or null
// for an accelerated renderer. The window surface is fetched on each call because SDL replaces it
// when the window is resized; it belongs to the window and is not freed here.
SDL_Surface* SdlRenderBackend::SoftwareTarget() const {
    if (_surface) return _surface;
    return _softwareWindow ? SDL_GetWindowSurface(_window) : nullptr;
}

// Runs draw on the target surface. The surface is used without a null check, so callers first put
// it through SoftwareBlit::CanTarget. Without the flush, SDL draws issued earlier could land on
// top of these pixels.
void SdlRenderBackend::DrawInSoftware(const std::function<void(SDL_Surface*, const SDL_Rect&)>& draw) {
    SDL_Surface* output = SoftwareTarget();
    SDL_RenderFlush(_renderer);  // what is queued lands first
    // Direct writes bypass SDL's clip, so the clip is handed to the callback, with the whole
    // surface standing for no clip.
    const SDL_Rect clip = _clip.value_or(SDL_Rect{0, 0, output->w, output->h});
    if (SDL_MUSTLOCK(output)) SDL_LockSurface(output);
    draw(output, clip);
    if (SDL_MUSTLOCK(output)) SDL_UnlockSurface(output);
}

// Returns false without drawing anything when the quad is better left to SDL or cannot be written
// directly; DrawAsRectangles then uses SDL's copy.
bool SdlRenderBackend::CopyInSoftware(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, int flip,
                                      BlitTint tint, BlendMode blend) {
    const SDL_Rect placed = WholePixels(target);
    // The renderer's own straight copy is as fast; everything scaled or tinted is slow there.
    if (IsPlain({target, source, flip, tint}, blend) && IsStraight(placed, source)) return false;
    SDL_Surface* pixels = texture.Surface();
    if (!pixels || !SoftwareBlit::CanTarget(SoftwareTarget())) return false;
    const bool flipX = flip & SDL_FLIP_HORIZONTAL;
    const SoftwareBlit::PickedColumns* picked = PickedColumnsFor(texture, source, placed.w, flipX);
    DrawInSoftware([&](SDL_Surface* output, const SDL_Rect& clip) {
        SoftwareBlit::Copy(output, clip, pixels, source, placed, flipX, flip & SDL_FLIP_VERTICAL, tint,
                           blend == BlendMode::Additive, picked);
    });
    return true;
}

std::size_t SdlRenderBackend::ColumnsKeyHash::operator()(const ColumnsKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>()(key.texture);
    // Each step is (hash * 1000003) ^ field. Multiplying in between makes the order count, so a 16
    // by 32 source and a 32 by 16 one generally hash apart.
    for (int value : {key.from.x, key.from.y, key.from.w, key.from.h, key.width, int(key.flipX)})
        hash = hash * 1000003u ^ std::hash<int>()(value);
    return hash;
}

// Returns prepared columns for a scaled or mirrored copy, or null when none are kept. The pointer
// leads into _picked and is meant for the draw at hand, since Present may erase the entry.
const SoftwareBlit::PickedColumns* SdlRenderBackend::PickedColumnsFor(const Texture& texture, const SDL_Rect& source,
                                                                      int width, bool flipX) {
    // A copy not scaled across reads its source rows as they are; a huge one is not worth the memory.
    constexpr std::int64_t MostTexels = 1 << 21;
    // The cost is source rows times target width: 512 rows at width 4096 are exactly 1 << 21
    // texels and still allowed, 513 rows are not. The 64-bit product keeps large sizes from
    // overflowing int.
    if ((source.w == width && !flipX) || std::int64_t(source.h) * width > MostTexels) return nullptr;
    const ColumnsKey key{texture.Id(), source, width, flipX};
    // Looks up and inserts in one step; a new entry starts without columns, and a width of 0 marks
    // that state below.
    auto [found, added] = _picked.try_emplace(key);
    Picked& entry = found->second;
    // Picked only when drawn again on a later frame: a copy whose size changes every frame (a
    // sprite growing) would pick them for nothing.
    if (added) entry.owner = texture.weak_from_this();
    else if (entry.columns.width == 0 && entry.lastFrame < _frame && texture.Surface())
        SoftwareBlit::PickColumns(texture.Surface(), source, width, flipX, entry.columns);
    // An entry added in frame 5 returns null for all of frame 5, because lastFrame then equals
    // _frame. A draw in frame 6 sees 5 < 6 and picks the columns, and later draws reuse them.
    entry.lastFrame = _frame;
    return entry.columns.width ? &entry.columns : nullptr;
}

void SdlRenderBackend::SetClip(const std::optional<ClipRect>& clip) {
    if (!clip) {
        _clip.reset();
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Negative sizes become 0, which is still a clip, one that lets no pixel through; only an
    // absent clip turns clipping off. The rectangle is kept twice, in _clip for direct drawing and
    // in SDL for the renderer.
    SDL_Rect rect{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
    _clip = rect;
    SDL_RenderSetClipRect(_renderer, &rect);
}

// A backend with its own surface has no window to show, so it only flushes what is queued. The
// frame count has to advance before the pruning, which compares against the new value.
void SdlRenderBackend::Present() {
    if (!_surface) SDL_RenderPresent(_renderer);
    else SDL_RenderFlush(_renderer);
    ++_frame;
    DropDeadTextures();
}

void SdlRenderBackend::DropDeadTextures() {
    // The predicate also destroys the SDL texture of each entry it condemns, so the handle is
    // released just before its entry is erased.
    auto dead = [](auto& item) {
        if (!item.second.owner.expired()) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    };
    std::erase_if(_uploaded, dead);
    // The shortcut may point to a texture destroyed just now. Dropping it every time costs one map
    // lookup in the next frame.
    _lastUploaded = nullptr;
    // Picked columns go with their texture, or when the copy was not drawn in the last frame.
    std::erase_if(_picked, [&](const auto& item) { return item.second.owner.expired() || item.second.lastFrame + 1 < _frame; });
}

// Returns a new RGBA surface that the caller has to free, or null on failure. Even the backend's
// own surface is handed out as a converted copy, so later draws do not change the result.
SDL_Surface* SdlRenderBackend::ReadPixels() const {
    SDL_RenderFlush(_renderer);
    if (_surface) return SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
    glm::ivec2 size = OutputSize();
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!copy) return nullptr;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

bool SdlRenderBackend::SavePng(const std::string& path) const {
    SDL_Surface* pixels = ReadPixels();
    if (!pixels) {
        Log::Error("Render: cannot read pixels for " + path + ": " + SDL_GetError());
        return false;
    }
    // SaveSurfacePng logs its own failure, so the result is only passed on after the copy is
    // freed.
    bool saved = SaveSurfacePng(pixels, path);
    SDL_FreeSurface(pixels);
    return saved;
}

// Leaves the surface to the caller, whether or not the file could be written.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path) {
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("Render: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
