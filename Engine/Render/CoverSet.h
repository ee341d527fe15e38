#pragma once
#include "Engine/Render/RenderBackend.h"

#include <vector>

namespace Engine {

// The opaque rectangles that the later draws of a frame lay over the output, gathered while the
// frame is walked back to front, and what of an earlier draw's rectangle they leave showing.
class CoverSet {
public:
    void Clear() { _covers.clear(); }
    // A rectangle whose pixels a later draw sets whatever lies below. Small ones are not kept:
    // testing every earlier draw against them costs more than they save.
    void Add(const ClipRect& opaque);
    // The parts of area that no cover hides, as disjoint rectangles (parts is replaced); none when
    // the covers hide all of it.
    void Uncovered(const ClipRect& area, std::vector<ClipRect>& parts) const;

private:
    // The band [top, bottom) of area, less the covers spanning all of it, into parts; a part that
    // continues one of the band above grows down instead.
    void AddBand(const ClipRect& area, int top, int bottom, std::vector<ClipRect>& parts) const;

    std::vector<ClipRect> _covers;
    mutable std::vector<ClipRect> _touching;
    mutable std::vector<int> _edges;
    mutable std::vector<std::pair<int, int>> _spans;
};

} // namespace Engine
