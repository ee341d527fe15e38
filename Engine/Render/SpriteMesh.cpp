/*
 * Turns a sprite and a target rectangle into coloured, textured geometry appended to a Mesh.
 * BuildSpriteMesh chooses a builder from the image type and, for filled images, the fill method.
 * The simple, sliced and linear builders end in AddRect, which drops empty pieces, while a partial
 * radial fill writes its own triangle fan. Positions stay in the rectangle's own space, and
 * Mapping turns them into texture coordinates for all builders but the sliced one, which asks the
 * sprite directly.
 */
#include "Engine/Render/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

struct Mapping {
    const Sprite* sprite;
    Rect rect;
    glm::vec2 Uv(glm::vec2 local) const {
        glm::vec2 fraction = (local - rect.Min()) / glm::max(rect.Size(), glm::vec2(1e-6f));
        // Without a sprite the full 0 to 1 range is used with v turned over, because local y
        // points up: the lower-left corner gets (0, 1).
        if (!sprite) return {fraction.x, 1.0f - fraction.y};
        return sprite->Uv(fraction);
    }
};

Vertex MakeVertex(glm::vec2 position, glm::vec2 uv, const glm::vec4& color) { return {position, color, uv}; }

void AddRect(Mesh& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color) {
    if (max.x <= min.x || max.y <= min.y) return;
    // uvMin is the texture coordinate of the lower-left corner.
    out.AddQuad(MakeVertex(min, uvMin, color), MakeVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color),
                MakeVertex(max, uvMax, color), MakeVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color));
}

void BuildSimple(Mesh& out, const Mapping& map, const glm::vec4& color) {
    AddRect(out, map.rect.Min(), map.rect.Max(), map.Uv(map.rect.Min()), map.Uv(map.rect.Max()), color);
}

void BuildSliced(Mesh& out, const Sprite& sprite, const Rect& rect, const glm::vec4& color,
                 const SpriteMeshSettings& settings) {
    glm::vec4 border = sprite.Border();
    glm::vec2 size = sprite.SizeInPixels();
    // Local edges; borders shrink together when the rectangle is smaller than both of them.
    float left = border.x * settings.borderScale, right = border.z * settings.borderScale;
    float bottom = border.y * settings.borderScale, top = border.w * settings.borderScale;
    // Borders of 20 and 20 in a width of 30 give k = 0.75 and become 15 each, leaving the middle
    // column empty. The check for a positive sum prevents a division by zero when both borders are
    // 0.
    if (left + right > rect.width && left + right > 0) {
        float k = rect.width / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        float k = rect.height / (bottom + top);
        bottom *= k, top *= k;
    }
    float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture cuts use the unscaled border in sprite pixels, while xs and ys use the scaled and
    // perhaps shrunken one, so a corner may change size but still shows its whole source area. A
    // sprite 32 pixels wide with side borders of 8 is cut at 0, 8, 24 and 32.
    float us[4] = {0, border.x, size.x - border.z, size.x};
    float vs[4] = {0, border.y, size.y - border.w, size.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !settings.fillCenter) continue;
            AddRect(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, sprite.UvAtPixel({us[i], vs[j]}),
                    sprite.UvAtPixel({us[i + 1], vs[j + 1]}), color);
        }
    }
}

// Shortens the rectangle first and maps the new corners afterwards, so the picture is cropped and
// not squeezed. With width 200, amount 0.25 and origin 1, the right 50 units remain and show the
// right quarter of the sprite.
void BuildLinearFill(Mesh& out, const Mapping& map, const glm::vec4& color, const SpriteMeshSettings& settings) {
    glm::vec2 min = map.rect.Min(), max = map.rect.Max();
    float amount = std::clamp(settings.fillAmount, 0.0f, 1.0f);
    if (settings.fillMethod == FillMethod::Horizontal) {
        float width = map.rect.width * amount;
        if (settings.fillOrigin == 1) min.x = max.x - width;
        else max.x = min.x + width;
    } else {
        float height = map.rect.height * amount;
        if (settings.fillOrigin == 1) min.y = max.y - height;
        else max.y = min.y + height;
    }
    AddRect(out, min, max, map.Uv(min), map.Uv(max), color);
}

// Where a ray from the centre at the given angle leaves the rectangle.
glm::vec2 EdgePoint(const Rect& rect, float angle) {
    glm::vec2 half = rect.Size() * 0.5f;
    glm::vec2 dir{std::cos(angle), std::sin(angle)};
    // A ray almost parallel to a pair of sides gets a huge distance to them instead of a division
    // by zero, so the other pair wins the minimum.
    float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return rect.Center() + dir * std::min(tx, ty);
}

void BuildRadialFill(Mesh& out, const Mapping& map, const glm::vec4& color, const SpriteMeshSettings& settings) {
    const float pi = 3.14159265358979f;
    float amount = std::clamp(settings.fillAmount, 0.0f, 1.0f);
    if (amount >= 1.0f) return BuildSimple(out, map, color);
    const float starts[4] = {-pi / 2, 0.0f, pi / 2, pi};
    float start = starts[std::clamp(settings.fillOrigin, 0, 3)];
    float sign = settings.fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * 2 * pi;

    // Boundary points: the start, every corner passed on the way, the end.
    glm::vec2 half = map.rect.Size() * 0.5f;
    float cornerAngle = std::atan2(half.y, half.x);
    std::vector<float> offsets{0.0f};
    const float corners[4] = {cornerAngle, pi - cornerAngle, pi + cornerAngle, 2 * pi - cornerAngle};
    // The added two turns keep the fmod argument positive, as fmod keeps its sign. On a square
    // filled clockwise from the bottom, the lower-left corner at 225 degrees gives -(225 + 90) +
    // 720 = 405, so d is 45. An amount of 0.25 sweeps 90 degrees and passes that corner alone:
    // three boundary points, two triangles.
    for (float corner : corners) {
        // Distance travelled from the start to this corner in the fill direction.
        float d = std::fmod(sign * (corner - start) + 4 * pi, 2 * pi);
        if (d > 0.0f && d < sweep) offsets.push_back(d);
    }
    offsets.push_back(sweep);
    std::sort(offsets.begin(), offsets.end());

    // The mesh may already hold vertices, so the fan's indices count from its current size.
    int centre = static_cast<int>(out.vertices.size());
    glm::vec2 c = map.rect.Center();
    out.vertices.push_back(MakeVertex(c, map.Uv(c), color));
    for (float d : offsets) {
        glm::vec2 p = EdgePoint(map.rect, start + sign * d);
        out.vertices.push_back(MakeVertex(p, map.Uv(p), color));
    }
    int count = static_cast<int>(offsets.size());
    for (int i = 1; i < count; ++i) out.AddTriangle(centre, centre + i, centre + i + 1);
}

} // namespace

void BuildSpriteMesh(Mesh& out, const Sprite* sprite, const Rect& rect, const glm::vec4& color,
                     const SpriteMeshSettings& settings) {
    Mapping map{sprite, rect};
    switch (settings.type) {
    case ImageType::Sliced:
        if (sprite && sprite->HasBorder()) return BuildSliced(out, *sprite, rect, color, settings);
        return BuildSimple(out, map, color);
    case ImageType::Filled:
        if (settings.fillAmount <= 0.0f) return;
        if (settings.fillMethod == FillMethod::Radial360) return BuildRadialFill(out, map, color, settings);
        return BuildLinearFill(out, map, color, settings);
    case ImageType::Simple:
        break;
    }
    BuildSimple(out, map, color);
}

} // namespace Engine
