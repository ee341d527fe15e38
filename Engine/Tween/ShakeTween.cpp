/*
 * Draws a list of random offsets once at start, then plays it back by linear interpolation around
 * the captured origin, overwriting whatever else moves the position meanwhile.
 */
#include "Engine/Tween/ShakeTween.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

glm::vec3 RandomDirection() {
    // Points too short to divide by are drawn again; after 16 misses the x axis serves, so the
    // loop ends.
    for (int attempt = 0; attempt < 16; ++attempt) {
        glm::vec3 p = Random::Global().InsideUnitSphere();
        float length = glm::length(p);
        if (length > 1e-3f) return p / length;
    }
    return {1.0f, 0.0f, 0.0f};
}

} // namespace

ShakeTween::ShakeTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 strength,
                       int vibrato, float randomness, bool fadeOut)
    : _getter(std::move(getter)), _setter(std::move(setter)), _strength(strength), _vibrato(std::max(vibrato, 1)),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)), _fadeOut(fadeOut) {
    ease = Ease::Linear;
}

void ShakeTween::OnStart() {
    _origin = _getter();
    // Vibrato 10 over 0.5 s gives 5 segments and so 6 offsets; the minimum of 2 keeps one swing
    // between the zero ends.
    int segments = std::max(2, int(std::lround(float(_vibrato) * duration)));
    _offsets.assign(1, glm::vec3(0.0f));
    glm::vec3 direction = RandomDirection();
    // Randomness 0 swings straight back and forth; 180 picks each direction freely.
    float jitter = _randomness / 90.0f;
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            glm::vec3 next = -direction + RandomDirection() * jitter;
            float length = glm::length(next);
            direction = length > 1e-3f ? next / length : -direction;
        }
        // With 5 segments the four inner points get 0.8, 0.6, 0.4 and 0.2 of the strength.
        float amplitude = _fadeOut ? float(segments - i) / float(segments) : 1.0f;
        _offsets.push_back(direction * _strength * amplitude);
    }
    _offsets.push_back(glm::vec3(0.0f));
}

void ShakeTween::Apply(float t) {
    if (_offsets.size() < 2 || t >= 1.0f) {
        _setter(_origin);
        return;
    }
    float position = t * float(_offsets.size() - 1);
    // The cap keeps index + 1 inside the list if position rounds up to the last offset. With 6
    // offsets, t = 0.5 gives 2.5, halfway between offsets 2 and 3.
    std::size_t index = std::min(std::size_t(position), _offsets.size() - 2);
    float local = position - float(index);
    _setter(_origin + _offsets[index] + (_offsets[index + 1] - _offsets[index]) * local);
}

} // namespace Engine
