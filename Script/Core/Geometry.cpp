/*
 * Tests whether two segments meet, first by their bounding boxes and then by the sides on which
 * their end points lie.
 */
#include "Script/Core/Geometry.h"

#include <algorithm>

namespace GameUtility {

// Takes at most two points; missing ones stay at (0, 0).
Line::Line(const std::vector<glm::vec2>& points) {
    for (size_t i = 0; i < std::min<size_t>(2, points.size()); ++i) point[i] = points[i];
}

// Cross product of ab and ac: its sign tells the side of ab on which c lies, and 0 means
// collinear.
float Line::Mul(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool Line::Cross(const Line& other) const {
    // Collinear segments give zero products below, so only this check separates (0,0)-(1,0) from
    // (2,0)-(3,0): 1 >= 2 fails.
    bool boxes = std::max(point[0].x, point[1].x) >= std::min(other.point[0].x, other.point[1].x) &&
                 std::max(other.point[0].x, other.point[1].x) >= std::min(point[0].x, point[1].x) &&
                 std::max(point[0].y, point[1].y) >= std::min(other.point[0].y, other.point[1].y) &&
                 std::max(other.point[0].y, other.point[1].y) >= std::min(point[0].y, point[1].y);
    if (!boxes) return false;
    // Opposite signs mean the ends lie on different sides; 0 counts as touching.
    bool straddlesOther = Mul(other.point[0], other.point[1], point[0]) * Mul(other.point[0], other.point[1], point[1]) <= 0;
    bool straddlesThis = Mul(point[0], point[1], other.point[0]) * Mul(point[0], point[1], other.point[1]) <= 0;
    return straddlesOther && straddlesThis;
}

} // namespace GameUtility
