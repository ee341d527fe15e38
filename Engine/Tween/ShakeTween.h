#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Tween/TweenCore.h"

namespace Engine {

// Shakes a position around where it was at start: a zig-zag through random points within the
// strength on each axis, shrinking to nothing when fading out, and ending back at the start.
class ShakeTween : public TweenCore {
public:
    ShakeTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 strength,
               int vibrato, float randomness, bool fadeOut);

protected:
    void OnStart() override;
    void Apply(float t) override;

private:
    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    glm::vec3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    glm::vec3 _origin{};
    std::vector<glm::vec3> _offsets;  // first and last are zero
};

} // namespace Engine
