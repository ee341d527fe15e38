#pragma once
#include <string>
#include <vector>
#include "Engine/Core/Component.h"

namespace Battle {

// The animation player of a unit's look: plays states by name and remembers what it played.
class Animator : public Engine::Component {
public:
    bool playing = true;
    float speed = 1.0f;
    std::vector<std::string> played;

    void Play(const std::string& state) {
        playing = true;
        played.push_back(state);
        _normalizedTime = 0.0f;
    }
    float NormalizedTime() const { return _normalizedTime; }
    void SetNormalizedTime(float t) { _normalizedTime = t; }

private:
    float _normalizedTime = 0.0f;
};

} // namespace Battle
