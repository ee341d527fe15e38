/*
 * Plane geometry on circles and axis-aligned rectangles, plus the sorting of a move into one of
 * four direction words. The functions keep no state and work on their arguments alone. Touching
 * edges count as a hit in the range and overlap tests.
 */
#include "Script/Core/Utils.h"

#include <cmath>

namespace GameUtility {
namespace {

float Wrap360(float degree) {
    // fmod keeps the sign of its dividend, so -90 stays -90 until a full turn makes it 270.
    float wrapped = std::fmod(degree, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped;
}

// Whether one span's start lies within the other span, edges included.
bool SpansOverlap(float aStart, float aLength, float bStart, float bLength) {
    return (aStart >= bStart && aStart <= bStart + bLength) || (bStart >= aStart && bStart <= aStart + aLength);
}

} // namespace

bool Utils::InRange(float x1, float y1, float x2, float y2, float range) {
    float dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy <= range * range;
}

std::string Utils::GetTailStringByDegree(float faceDegree, float moveDegree) {
    float d = Wrap360(moveDegree) - Wrap360(faceDegree);
    // Folds the gap to the shorter way round: facing 350 and moving 10 gives -340, then 20, which
    // is Forward.
    if (d > 180) d -= 360;
    else if (d < -180) d += 360;
    if (d >= -45 && d <= 45) return "Forward";
    if (d >= -135 && d < -45) return "Left";
    if (d > 45 && d <= 135) return "Right";
    return "Back";
}

bool Utils::CircleHitRect(glm::vec2 p, float r, const Rect& rect) {
    // Column and row place the centre in one of nine zones around the rectangle; only the four
    // diagonal zones need the distance to a corner.
    int column = p.x < rect.x ? -1 : (p.x > rect.x + rect.width ? 1 : 0);
    int row = p.y < rect.y ? -1 : (p.y > rect.y + rect.height ? 1 : 0);
    if (column == 0 && row == 0) return true;
    if (row == 0) return std::fabs(p.x - (rect.x + rect.width / 2)) <= rect.width / 2 + r;
    if (column == 0) return std::fabs(p.y - (rect.y + rect.height / 2)) <= rect.height / 2 + r;
    float cornerX = column < 0 ? rect.x : rect.x + rect.width;
    float cornerY = row < 0 ? rect.y : rect.y + rect.height;
    float dx = p.x - cornerX, dy = p.y - cornerY;
    return dx * dx + dy * dy <= r * r;
}

bool Utils::CircleHitRects(glm::vec2 center, float radius, const std::vector<Rect>& rects) {
    for (const Rect& rect : rects)
        if (CircleHitRect(center, radius, rect)) return true;
    return false;
}

bool Utils::RectCollide(const Rect& a, const Rect& b) {
    return SpansOverlap(a.x, a.width, b.x, b.width) && SpansOverlap(a.y, a.height, b.y, b.height);
}

} // namespace GameUtility
