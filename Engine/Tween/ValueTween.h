#pragma once
#include <concepts>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Tween/TweenCore.h"

namespace Engine {

// The kinds of value a tween can drive.
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4> || std::same_as<T, Color>;

template <typename T>
T TweenLerp(const T& from, const T& to, float k) {
    return from + (to - from) * k;
}

template <>
inline Color TweenLerp<Color>(const Color& from, const Color& to, float k) {
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

// Drives one value from its value at start (read through the getter) to an end value.
template <TweenValue T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

protected:
    void OnStart() override { _start = _getter(); }
    void Apply(float t) override {
        // The end is written exactly, not as a lerp that may miss it by rounding.
        _setter(t >= 1.0f ? _end : TweenLerp(_start, _end, Evaluate(ease, t)));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _start{};
};

} // namespace Engine
