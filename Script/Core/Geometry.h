#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace GameUtility {

// A segment between two points of the board; nothing uses it.
class Line {
public:
    std::array<glm::vec2, 2> point{glm::vec2(0), glm::vec2(0)};

    Line() = default;
    explicit Line(const std::vector<glm::vec2>& points);

    // On a tie Left and Top give the first point, Right and Bottom the second.
    glm::vec2 LeftPoint() const { return point[1].x < point[0].x ? point[1] : point[0]; }
    glm::vec2 RightPoint() const { return point[1].x >= point[0].x ? point[1] : point[0]; }
    glm::vec2 TopPoint() const { return point[1].y < point[0].y ? point[1] : point[0]; }
    glm::vec2 BottomPoint() const { return point[1].y >= point[0].y ? point[1] : point[0]; }
    // True when the segments cross or touch.
    bool Cross(const Line& other) const;
    static float Mul(glm::vec2 a, glm::vec2 b, glm::vec2 c);
};

// Whether a move hit something, and where to push to; nothing uses it.
struct CollisionResult {
    CollisionResult(bool hit, glm::vec2 pushTo) : hit(hit), pushTo(pushTo) {}
    bool hit;
    glm::vec2 pushTo;
};

// A bare numbered thing; nothing uses it.
struct Entity {
    explicit Entity(int id = 0) : Id(id) {}
    int Id;
};

} // namespace GameUtility
