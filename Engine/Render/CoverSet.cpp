/*
 * Cuts a rectangle into the parts that no kept opaque rectangle hides. Uncovered reduces the
 * covers to their overlaps with the asked area, slices the area into horizontal bands, and AddBand
 * sweeps each band from left to right. The scratch vectors are members so that their storage is
 * reused; a const call therefore still writes shared state, and two calls on one set must not
 * overlap in time.
 */
#include "Engine/Render/CoverSet.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr int SmallestCover = 256;     // pixels
constexpr std::size_t MostCovers = 96;  // a frame's large opaque fills and images fit well within
} // namespace

void CoverSet::Add(const ClipRect& opaque) {
    if (opaque.IsEmpty() || opaque.width * opaque.height < SmallestCover || _covers.size() >= MostCovers) return;
    _covers.push_back(opaque);
}

void CoverSet::Uncovered(const ClipRect& area, std::vector<ClipRect>& parts) const {
    parts.clear();
    if (area.IsEmpty()) return;
    _touching.clear();
    for (const ClipRect& cover : _covers) {
        const ClipRect overlap = cover.Intersection(area);
        if (overlap == area) return;
        if (!overlap.IsEmpty()) _touching.push_back(overlap);
    }
    if (_touching.empty()) {
        parts.push_back(area);
        return;
    }
    // Bands between the covers' top and bottom edges: within one, each cover spans it or misses it.
    _edges.assign({area.y, area.Bottom()});
    for (const ClipRect& cover : _touching) _edges.insert(_edges.end(), {cover.y, cover.Bottom()});
    std::sort(_edges.begin(), _edges.end());
    _edges.erase(std::unique(_edges.begin(), _edges.end()), _edges.end());
    for (std::size_t i = 0; i + 1 < _edges.size(); ++i) AddBand(area, _edges[i], _edges[i + 1], parts);
}

void CoverSet::AddBand(const ClipRect& area, int top, int bottom, std::vector<ClipRect>& parts) const {
    _spans.clear();
    for (const ClipRect& cover : _touching)
        if (cover.y <= top && cover.Bottom() >= bottom) _spans.emplace_back(cover.x, cover.Right());
    std::sort(_spans.begin(), _spans.end());
    auto addGap = [&](int left, int right) {
        // Bands come top down, so a part that ends at this top with the same x and width is the
        // same column. A 10x10 hole in the middle of a 30x30 area gives four parts: top, left,
        // right and bottom.
        for (ClipRect& part : parts)
            if (part.x == left && part.width == right - left && part.Bottom() == top) {
                part.height = bottom - part.y;
                return;
            }
        parts.push_back({left, top, right - left, bottom - top});
    };
    int from = area.x;
    for (auto [left, right] : _spans) {
        if (left > from) addGap(from, left);
        // The maximum matters when a span lies inside an earlier one: after 0 to 50, a span 10 to
        // 20 must not pull from back to 20.
        from = std::max(from, right);
    }
    if (from < area.Right()) addGap(from, area.Right());
}

} // namespace Engine
