#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace GameUtility {

// An axis-aligned rectangle given by its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Board geometry on the x-y plane: range tests and the direction word of a move.
class Utils {
public:
    // Squared-distance circle test; the boundary counts.
    static bool InRange(float x1, float y1, float x2, float y2, float range);
    // "Forward", "Left", "Right" or "Back" for a move relative to a facing, both in degrees.
    static std::string GetTailStringByDegree(float faceDegree, float moveDegree);

    // Circle and rectangle tests; nothing calls them.
    static bool CircleHitRect(glm::vec2 center, float radius, const Rect& rect);
    static bool CircleHitRects(glm::vec2 center, float radius, const std::vector<Rect>& rects);
    static bool RectCollide(const Rect& a, const Rect& b);
};

} // namespace GameUtility
